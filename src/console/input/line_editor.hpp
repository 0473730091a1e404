#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/screen/cursor_moves.hpp"
#include "console/input/key_decoder.hpp"
#include "console/text/text_cells.hpp"

// Edits one line typed on a terminal whose own echo and line editing are off,
// the way the terminal's line mode would: characters are echoed, other control
// keys too (as ^A), Backspace erases the last character, the kill key the whole
// line, the word-erase key the last word; Enter ends the line; the end-of-file
// key on an empty line ends the input. Esc, arrows and function keys are
// ignored. It knows no terminal itself: it takes keys, the editing keys and
// the window's size, and gives back the bytes to echo, its cursor moves made
// by the backend's CursorMoves.
//
// The echo moves the cursor relative to where the line starts, counting the
// rows a long line wraps onto, so scrolling never leaves it pointing at a
// stale row; it follows the cursor's row in the window too, as the echo
// scrolls it down and the erases move it up. An erase rewrites only what
// changed: it moves back to the first erased cell and clears from there.
// Where that cell has scrolled off the window's top, which no cursor move
// reaches, the window is cleared and the prompt's row and the line kept are
// shown again from its top row. A
// terminal that cannot move its cursor so is erased as its own line mode
// would: backspace, blank, backspace, on the cursor's row.
class LineEditor {
 public:
  struct Keys {
    unsigned char erase;
    unsigned char kill;
    unsigned char word_erase;
    unsigned char end_of_file;
  };
  enum class Outcome { editing, line_ended, input_ended };
  struct Window {
    std::size_t columns;
    std::size_t rows;
  };

  static constexpr std::size_t longest_line = 4095;
  // A row past any window's: the window's bottom row, whatever its height.
  static constexpr std::size_t bottom_row = static_cast<std::size_t>(-1);

  // `prompt`: what was written on the cursor's row before the line, which
  // starts where it ends in a window `width` wide, on the window's row `row`
  // (0 is the top one). Where nobody knows that row, the bottom one is the
  // likely guess: text that scrolls leaves the cursor there.
  LineEditor(Keys keys, std::string prompt, std::size_t width, const CursorMoves& moves,
             std::size_t row = bottom_row);

  // Takes one key; appends to `echo` what `window` needs to show it.
  Outcome take(const Key& key, Window window, std::string& echo);

  // The line takes no character past `bytes` bytes (its line break aside),
  // as a form field with a maximum length: a name the game keeps so many
  // bytes of shows no more than it keeps. A bell says so, once for each run
  // of characters refused.
  void keep_at_most(std::size_t bytes) { longest_ = std::min(bytes, longest_line); }

  // Whether the echo went past the window's last row, scrolling it, though
  // what scrolled may since have been erased.
  bool scrolled_window() const { return scrolled_; }

  // The line so far; once ended, with its line break.
  const std::string& line() const { return line_; }

  // The line as the screen shows it (its line break aside), to paint it again.
  std::string shown(std::size_t width) const;

  // The same as text alone, no cursor moves in it (a tab as the blanks it
  // showed as): what the screen keeps of the line once it has ended, to be
  // laid out again with the rest.
  std::string as_text(std::size_t width) const;

  // The terminal says where the prompt ended, 0 being the first row and
  // column: what counts, where the prompt holds characters whose width is
  // the terminal's choice (a name such as 👩‍👩‍👧).
  void prompt_ends_at(std::size_t row, std::size_t column, std::size_t width);

  // Whether the prompt holds such characters, so that where it ends is a
  // guess the terminal can put right.
  bool prompt_width_is_terminals_choice() const;

  // Where the terminal does not say where the prompt ended: the bytes that
  // write the prompt's row again as this editor counts it, each such
  // character given the most cells any terminal gives it and the cursor
  // moved past them, so that the line starts where the count says. Nothing
  // where the cursor cannot be moved so.
  std::string prompt_as_counted(std::size_t width);

  // The window is now `width` wide, and the prompt has wrapped anew and
  // ends on the window's row `row`: the line starts where it now ends.
  void rewrap(std::size_t width, std::size_t row = bottom_row);
  // The same, where the prompt's row was laid out anew for the width and
  // now shows as `prompt`.
  void rewrap(std::string prompt, std::size_t width, std::size_t row);

 private:
  Outcome take_control(unsigned char byte, Window window, std::string& echo);
  void append(const std::string& bytes, Window window, std::string& echo);
  // Writes the line's bytes from `from` on, where the cursor is.
  void write_out(std::size_t from, Window window, std::string& echo);
  template <typename Edit>
  void erase(Edit edit, Window window, std::string& echo);
  // Moves the cursor from its row, `cursor_row`, back to the line's cell
  // `cell`, clears from there and writes the line's bytes from `from` on.
  void write_again_from(std::size_t from, std::size_t cell, std::size_t cursor_row, Window window,
                        std::string& echo);
  // The prompt and the line kept, from the window's top row down: the
  // cursor is on its bottom row.
  void show_again_from_top(Window window, std::string& echo);
  // The cell after the line's last, in a window `width` wide.
  std::size_t end(std::size_t width);
  // The row, counted from the prompt's last, that the cursor is on.
  std::size_t cursor_row(std::size_t width);

  // The line (its line break aside) as shown from its start, with or
  // without the cursor moves past characters whose width is the terminal's.
  std::string rendered(std::size_t width, bool with_moves) const;
  // Renders `text` from cell `cell` on (into `out` when given); returns the
  // cell after it.
  std::size_t render(const std::string& text, std::size_t cell, std::size_t width,
                     std::string* out, bool with_moves = true) const;
  std::size_t render_code_point(const std::string& text, std::size_t at,
                                const text_cells::CodePoint& code_point, std::size_t cell,
                                std::size_t width, std::string* out) const;
  // A character whose width is the terminal's choice gets the most cells any
  // terminal gives it, on one row, and the cursor is moved past them: where
  // the terminal drew it narrower, blanks follow it, and the count holds.
  std::size_t render_terminals_choice(std::string_view cluster, std::size_t cell,
                                      std::size_t width, std::string* out) const;

  Keys keys_;
  const CursorMoves& moves_;
  std::string prompt_;
  std::size_t start_;
  std::string line_;
  std::size_t longest_ = longest_line;
  bool refusing_ = false;  // the last character typed was refused
  std::string refused_;    // and its code points so far
  std::size_t end_ = 0;
  std::size_t end_width_ = 0;  // the width `end_` was counted for; none yet
  // An erase back to a row's start leaves the cursor on that row, where the
  // echo of a full row leaves it on the row before, until the next glyph.
  bool at_row_start_ = false;
  std::size_t window_row_;  // the cursor's, 0 being the window's top row
  bool scrolled_ = false;
};
