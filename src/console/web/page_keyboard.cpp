#include "console/web/page_keyboard.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/input/key_decoder.hpp"
#include "console/text/key_presses.hpp"
#include "console/input/line_editor.hpp"
#include "console/web/page_bridge.hpp"
#include "console/web/page_screen.hpp"
#include "console/web/xterm_moves.hpp"

namespace page_keyboard {
namespace {

KeyDecoder decoder;  // what the page handed over and no read used yet
KeyPresses presses;
page::Read line_answers = page::Read::name;  // what the game last said it asks for

// The emulator sends what a terminal in xterm's default settings sends, and
// the keys of a terminal's line mode edit the line.
constexpr LineEditor::Keys editing_keys{0x7f, 0x15, 0x17, 0x04};  // DEL, ^U, ^W, ^D

// The next key press, waiting as long as it takes; a key cut short waits
// for its rest at most the decoder's gap. A new width meanwhile is told to
// `on_new_width`.
template <typename OnNewWidth>
Key next_key(OnNewWidth on_new_width) {
  for (;;) {
    if (std::optional<Key> ready = decoder.next()) return std::move(*ready);
    char chunk[256];
    const bool cut_short = decoder.incomplete();
    const page::ReadResult got =
        page::read(chunk, sizeof chunk, cut_short ? KeyDecoder::gap_ms : -1);
    if (got.width_changed) {
      on_new_width();
    } else if (got.bytes > 0) {
      decoder.feed(std::string_view(chunk, got.bytes));
    } else if (cut_short) {
      decoder.gap_elapsed();
    }
  }
}

const XtermMoves moves;

// Where the prompt holds characters whose width is the emulator's choice,
// the line starts where the emulator's cursor stands.
void place_after_prompt(LineEditor& editor) {
  if (!editor.prompt_width_is_terminals_choice()) return;
  const page::Cursor cursor = page::cursor();
  editor.prompt_ends_at(cursor.row, cursor.column, page::columns());
}

// The emulator would cut or reflow the rows for a new width as it can: the
// screen is laid out again for it, and a line being typed starts where its
// prompt, laid out anew, ends.
void paint_screen_again() {
  const std::string screen = page_screen::screen_painted_again();
  page::write(screen.data(), screen.size());
}

void paint_again(LineEditor& editor) {
  paint_screen_again();
  editor.rewrap(page_screen::current_row(), page::columns(), page::cursor().row);
  place_after_prompt(editor);
  const std::string line = editor.shown(page::columns());
  page::write(line.data(), line.size());
}

// The page knows what the game waits for while it waits.
class ReadTold {
 public:
  explicit ReadTold(page::Read read) { page::reading(read); }
  ~ReadTold() { page::reading(page::Read::nothing); }
  ReadTold(const ReadTold&) = delete;
  ReadTold& operator=(const ReadTold&) = delete;
};

}  // namespace

void read_key_press() {
  const ReadTold told(page::Read::key);
  for (;;) {
    const Key key = next_key(paint_screen_again);
    if (presses.is_new_press(key.kind == Key::Kind::character ? key.bytes : "")) return;
  }
}

void on_new_width() { paint_screen_again(); }

void expect(console::Answer answer) {
  switch (answer) {
    case console::Answer::menu_choice:
      line_answers = page::Read::menu_choice;
      break;
    case console::Answer::name:
      line_answers = page::Read::name;
      break;
    case console::Answer::bet:
      line_answers = page::Read::bet;
      break;
    case console::Answer::continue_choice:
      line_answers = page::Read::continue_choice;
      break;
  }
  page::asks(line_answers);
}

std::size_t read_line(char* into, std::size_t size) {
  LineEditor editor(editing_keys, page_screen::current_row(), page::columns(), moves,
                    page::cursor().row);
  place_after_prompt(editor);
  const ReadTold told(line_answers);
  for (;;) {
    const Key key = next_key([&] { paint_again(editor); });
    std::string shown;
    const LineEditor::Outcome outcome = editor.take(key, {page::columns(), page::rows()}, shown);
    page::write(shown.data(), shown.size());
    if (outcome == LineEditor::Outcome::input_ended) return 0;
    if (outcome == LineEditor::Outcome::line_ended) {
      page_screen::line_typed(editor.shown(page::columns()) + '\n');
      const std::size_t length = std::min(editor.line().size(), size);
      std::memcpy(into, editor.line().data(), length);
      return length;
    }
  }
}

}  // namespace page_keyboard
