#pragma once

#include <cstddef>
#include <optional>

#include "console/front/screen_output.hpp"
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

  // The next line read is an answer that takes up to `room` cells beside
  // its prompt, of which the game keeps `longest` bytes (0: all).
  void expect_line(std::size_t room, std::size_t longest);

  // After a new window size or a stop: the screen painted again, and the
  // line being typed, if one is.
  void paint_again();

  // After a new window size alone: painted again where the layout changes.
  void resized();

 private:
  // The next key typed, waiting as long as it takes; nothing at the end of
  // input. A key cut short waits for its rest at most the decoder's gap.
  std::optional<Key> next_key();
  // Reads once, at most `timeout_ms` (forever when negative).
  platform::Event read_once(int timeout_ms);
  // Where the prompt holds characters whose width is the terminal's
  // choice, the line starts where the platform knows the cursor stands;
  // where it does not, the prompt's row is written again as the editor
  // counts it. The terminal is never asked: an answer can come late, split
  // or in 8-bit form, among the keys or after the game has gone.
  void place_after_prompt(LineEditor& editor);
  // The window's row the cursor is on, where the next line starts.
  std::size_t cursor_window_row();
  LineEditor::Window window() const;

  ScreenOutput output_;
  KeyDecoder decoder_;  // what was typed and not read yet
  KeyPresses presses_;
  std::size_t longest_line_ = 0;  // of the line expected; 0 for no limit of its own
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
