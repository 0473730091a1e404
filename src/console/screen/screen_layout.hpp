#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/cursor_moves.hpp"

// The game's text as a window narrower than its rows shows it, laid out
// row by row (row_layout) as it is written: a piece that goes on a row
// already shown is added where the new layout only extends the old one;
// where it does not (a die's value that takes its name to the next row),
// the row is shown again from its start with the cursor moves. Rows that
// fit the window pass byte for byte.
class ScreenLayout {
 public:
  explicit ScreenLayout(const CursorMoves& moves) : moves_(moves) {}

  // The bytes that show `text`, the game's next output, in a window
  // `width` wide.
  std::string write(std::string_view text, std::size_t width);

  // `text` went on the cursor's row as it stands, written by someone else
  // (a typed line's echo): shown, not laid out.
  void went_on(std::string_view text, std::size_t width);

  // `line`, typed on the cursor's row, ended, its line break echoed: the
  // bytes that lay the row out again where the terminal wrapped the line,
  // when the row is still whole on a window `width` by `rows`.
  std::string line_ended(std::string_view line, std::size_t width, std::size_t rows);

  // A new screen: nothing written on it yet.
  void clear();

  // The cursor's row is a prompt whose answer takes up to `room` cells on
  // it: the bytes that lay out again what shows of it, to leave the room.
  std::string leave_room(std::size_t room, std::size_t width);
  std::size_t room() const { return room_; }

  // The cursor's row as it shows, what a line typed there starts after.
  const std::string& shown_row() const;

  // The rows the screen shows above the cursor's in a window `width` wide,
  // since the screen's start.
  std::size_t rows_above_cursor(std::size_t width) const;

 private:
  std::string add_to_row(std::string_view piece, std::size_t width);
  // Back to the row's start, and `laid` written in place of what shows.
  std::string written_again(const std::vector<std::string>& laid) const;
  // `laid` written in place of what shows from the cursor's row on.
  std::string written_again_here(const std::vector<std::string>& laid) const;
  // The cursor goes to a new row.
  void end_row(std::size_t width);

  const CursorMoves& moves_;
  std::string row_;                 // the cursor's row as the game wrote it
  std::vector<std::string> shown_;  // and as it shows, row by row
  std::size_t rows_before_ = 0;     // the window's rows of the rows ended
  std::size_t room_ = 0;            // the cells the cursor's row keeps for an answer
};
