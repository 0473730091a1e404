#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How one row of the game's text (what lies between two line breaks) shows
// in a window narrower than the row: never a word or a number cut across
// rows, never a value apart from its label. Platform-free: the backends
// that know their window's width lay out with it.
namespace row_layout {

// The rows `row` shows as in a window `width` cells wide, counted as a
// terminal counts them (tabs to stops of 8, wide letters two cells, escape
// sequences none).
// - A row that fits is itself, byte for byte, but for a title that the
//   80-column screen centres, which a narrower window centres too.
// - One that does not fit loses its leading blanks and tabs: centred in
//   the window where the 80-column screen centres it, at the left edge
//   otherwise.
// - One still wider breaks at blanks, the blanks at a break dropped: first
//   after a "--" that parts two players' halves, where a row holds a half
//   whole; never before a number nor on either side of "=", nor within the
//   value after a row's last "=" (a name of several words), unless the
//   window cannot hold them together; a word wider than the window is cut
//   between its characters.
std::vector<std::string> lay_out(std::string_view row, std::size_t width);

// The same for a prompt whose answer takes up to `room` cells after it:
// where a row holds the answer's label (the words "=" joins to it) and the
// answer together, the prompt breaks before the label rather than leave the
// answer apart from it or cut; in a window narrower than that, as any row.
std::vector<std::string> lay_out(std::string_view row, std::size_t width, std::size_t room);

}  // namespace row_layout
