#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "console/front/screen_output.hpp"
#include "console/front/terminal_answers.hpp"
#include "console/front/platform.hpp"
#include "console/input/key_decoder.hpp"
#include "console/input/line_editor.hpp"
#include "console/text/key_presses.hpp"

// The console of a terminal, written once over whatever platform holds it
// (platform.hpp): the game's text laid out for the window, single key
// presses and edited lines from one queue of what was typed (keys typed
// ahead wait in it for whichever read comes next, as in a console's input
// buffer), and the screen painted again when the window changes.
class TerminalFront {
 public:
  // The buffer for std::cout.
  ScreenOutput& output() { return output_; }

  // Clears the window for a new screen; where the terminal cannot clear, the
  // screen starts on a line of its own after a blank one.
  void clear_screen();

  // Waits for one key press. A key that sends several bytes (an arrow, Alt
  // with a key, a letter with its marks) counts as one press; a lone Esc
  // returns without waiting for more. False at the end of input.
  bool read_key_press();

  // Reads one line with echo and editing, its line break included. Returns
  // the bytes stored, 0 at the end of input (the end-of-file key on an
  // empty line).
  std::size_t read_line(char* into, std::size_t size);

  // After a new window size or a stop: the screen painted again, and the
  // line being typed, if one is.
  void paint_again();

  // After a new window size alone: painted again where the layout changes.
  void resized();

  // How long a terminal's answer is waited for, in milliseconds.
  static constexpr int answer_wait_ms = 300;

 private:
  // The next key typed, waiting as long as it takes; nothing at the end of
  // input. A key cut short waits for its rest at most the decoder's gap.
  std::optional<Key> next_key();
  // Reads once, at most `timeout_ms` (forever when negative).
  platform::Event read_once(int timeout_ms);
  // Hands the decoder's keys on, through the answers' filter; returns the
  // answer to the latest request, when it came.
  std::optional<TerminalAnswers::Position> sort_keys();
  // Where the terminal's cursor is: its own word, asked for and waited for
  // a while (keys typed meanwhile kept in order), or nothing.
  std::optional<platform::Cursor> ask_cursor();
  // Where the prompt holds characters whose width is the terminal's
  // choice, the line starts where the terminal's cursor stands.
  void place_after_prompt(LineEditor& editor);
  // The window's row the cursor is on, where the next line starts.
  std::size_t cursor_window_row();
  LineEditor::Window window() const;

  ScreenOutput output_;
  KeyDecoder decoder_;  // what was read and not made keys yet
  TerminalAnswers answers_;
  std::deque<Key> keys_;  // keys decoded and not read yet
  KeyPresses presses_;
  bool ended_ = false;         // the input ended: nothing more to read
  bool repaint_due_ = false;   // the window changed while the answer was awaited
  LineEditor* line_ = nullptr;  // the line being typed, if one is
};

// The game's one front end, over the platform linked in (which defines
// it, so that linking the front end links its platform). Made at its first
// use, at start, before the game writes anything.
namespace game_front {

TerminalFront& get();

}  // namespace game_front
