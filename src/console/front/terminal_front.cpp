/*
 * Turns the platform's read events into key presses and edited lines, and keeps the window painted
 * meanwhile. Both kinds of read draw on next_key(), which asks the decoder before it reads again,
 * so keys typed ahead carry over from one read to the next. A window change met while reading only
 * sets repaint_due_; the painting waits for the top of next_key()'s loop, between keys. While a
 * line is edited, line_ points at its editor, so that the repaint can put it back after the
 * prompt.
 */
#include "console/front/terminal_front.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Keeps the line being typed known for a repaint while it is read.
class LineInProgress {
 public:
  LineInProgress(LineEditor*& slot, LineEditor& editor) : slot_(slot) { slot_ = &editor; }
  ~LineInProgress() { slot_ = nullptr; }
  LineInProgress(const LineInProgress&) = delete;
  LineInProgress& operator=(const LineInProgress&) = delete;

 private:
  LineEditor*& slot_;
};

}  // namespace

void TerminalFront::clear_screen() {
  const std::string_view clear = platform::clear();
  if (platform::shows_window() && !clear.empty()) {
    output_.sputn(clear.data(), static_cast<std::streamsize>(clear.size()));
  } else if (platform::shows_window()) {
    // Screens stay apart as the text scrolls.
    if (output_.cursor_column() != 0) output_.sputc('\n');
    output_.sputc('\n');
  }
  // A failure here stays with the output, for the console's next flush.
  output_.pubsync();
  // Comes after the flush: otherwise the old text and the clearing bytes would be remembered as
  // part of the new screen.
  output_.start_new_screen(!clear.empty());
}

bool TerminalFront::read_key_press() {
  while (const std::optional<Key> key = next_key()) {
    if (presses_.is_new_press(key->kind == Key::Kind::character ? key->bytes : "")) return true;
  }
  return false;
}

std::size_t TerminalFront::read_line(char* into, std::size_t size) {
  LineEditor editor(platform::editing_keys(), output_.cursor_row(), platform::window().columns,
                    platform::moves(), cursor_window_row());
  if (longest_line_ > 0) editor.keep_at_most(longest_line_);
  place_after_prompt(editor);
  // Declared after the editor, so destroyed before it on every return: line_ never points at an
  // editor that is gone.
  const LineInProgress in_progress(line_, editor);
  while (const std::optional<Key> key = next_key()) {
    std::string shown;
    // Asked again for each key, as the window may have changed while next_key() waited.
    const LineEditor::Window now = window();
    const LineEditor::Outcome outcome = editor.take(*key, now, shown);
    platform::echo(shown);
    if (outcome == LineEditor::Outcome::input_ended) return 0;
    if (outcome == LineEditor::Outcome::line_ended) {
      output_.line_ended(editor.as_text(now.columns), editor.scrolled_window());
      const std::size_t length = std::min(editor.line().size(), size);
      std::memcpy(into, editor.line().data(), length);
      return length;
    }
  }
  return 0;
}

void TerminalFront::expect_line(std::size_t room, std::size_t longest) {
  output_.leave_room(room);
  longest_line_ = longest;
}

void TerminalFront::paint_again() {
  if (!platform::shows_window() || !platform::window_is_ours()) return;
  output_.paint_again();
  if (line_ == nullptr) return;
  const std::size_t width = platform::window().columns;
  // The screen must be painted first: the line wraps from wherever the prompt ends in the new
  // layout.
  line_->rewrap(output_.cursor_row(), width, cursor_window_row());
  place_after_prompt(*line_);
  platform::echo(line_->shown(width));
}

void TerminalFront::resized() {
  if (output_.laid_out_otherwise()) paint_again();
}

std::optional<Key> TerminalFront::next_key() {
  for (;;) {
    if (repaint_due_) {
      repaint_due_ = false;
      paint_again();
    }
    if (std::optional<Key> key = decoder_.next()) return key;
    // Tested after the decoder, so whole keys that arrived before the end of input are still
    // handed out.
    if (ended_) return std::nullopt;
    const bool cut_short = decoder_.incomplete();
    // A lone Esc byte could begin a longer key, so it counts as incomplete. If nothing follows
    // within gap_ms, gap_elapsed() ends it there and the next turn returns it as Esc.
    if (read_once(cut_short ? KeyDecoder::gap_ms : -1) == platform::Event::nothing && cut_short) {
      decoder_.gap_elapsed();
    }
  }
}

platform::Event TerminalFront::read_once(int timeout_ms) {
  char chunk[256];
  const platform::Read got = platform::read(chunk, sizeof chunk, timeout_ms);
  switch (got.event) {
    case platform::Event::typed:
      decoder_.feed(std::string_view(chunk, got.bytes));
      break;
    case platform::Event::window_changed:
      repaint_due_ = true;
      break;
    case platform::Event::resized:
      // Keeps a repaint already due: a later resize that leaves the layout alone must not cancel
      // it.
      repaint_due_ = repaint_due_ || output_.laid_out_otherwise();
      break;
    case platform::Event::ended:
      ended_ = true;
      break;
    case platform::Event::nothing:
      break;
  }
  return got.event;
}

void TerminalFront::place_after_prompt(LineEditor& editor) {
  if (!editor.prompt_width_is_terminals_choice()) return;
  const std::size_t width = platform::window().columns;
  if (const std::optional<platform::Cursor> cursor = platform::cursor_known()) {
    editor.prompt_ends_at(cursor->row, cursor->column, width);
  } else {
    platform::echo(editor.prompt_as_counted(width));
  }
}

std::size_t TerminalFront::cursor_window_row() {
  if (const std::optional<platform::Cursor> known = platform::cursor_known()) return known->row;
  return output_.cursor_window_row();
}

LineEditor::Window TerminalFront::window() const {
  const platform::Window now = platform::window();
  return {now.columns, now.rows};
}
