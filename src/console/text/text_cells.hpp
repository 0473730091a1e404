#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How text takes up a terminal's cells: what one character is (a UTF-8 code
// point, or a byte that starts none), how many cells it covers (0 for a mark
// that joins the one before, 2 for a wide letter), and where what a person
// sees as one character begins (a grapheme cluster). The line editor and the
// screen's cursor tracking count with the same rules, so the two never part.
namespace text_cells {

struct CodePoint {
  std::int32_t value;  // -1 for a byte that is no valid UTF-8
  std::size_t size;    // its bytes, at least 1
};

// The code point starting at byte `at` of `text` (not past its end).
CodePoint decode(std::string_view text, std::size_t at);

// The cells a printable code point covers: 0, 1 or 2.
std::size_t width(std::int32_t code_point);

// The cell after a glyph `cells` wide, put at `cell` in a window `width`
// wide, counting cells row after row: a wide glyph that does not fit in what
// is left of its row moves to the next, as terminals do.
std::size_t place(std::size_t cell, std::size_t cells, std::size_t width);

// Where the last grapheme cluster of `text` starts; 0 when `text` is empty.
std::size_t last_cluster_start(std::string_view text);

// The bytes of the grapheme cluster that starts at byte `at` of `text`.
std::size_t cluster_size(std::string_view text, std::size_t at);

// Whether the cells `cluster` takes are each terminal's own choice: emoji
// joined into one (U+200D), flags, variation selectors, skin tones. One
// terminal draws 👩‍👩‍👧 in 2 cells, another in 6; never in more than the
// cells its code points take apart (`width` summed), and never in fewer
// than 1.
bool width_is_terminals_choice(std::string_view cluster);

// The length of the longest start of `text`, at most `most` bytes, that
// ends where a grapheme cluster does. Where text ends, the bytes after
// `most` decide; a code point past them can change nothing.
std::size_t whole_clusters_within(std::string_view text, std::size_t most);

// The column where `text`, written to a terminal with automatic margins in a
// window `width` wide, leaves the cursor: 0 to `width` (at `width`, the last
// row is full and the next glyph wraps). Counts from its last line break;
// tabs go to the next stop, escape sequences and other controls take no cell.
std::size_t column_after(std::string_view text, std::size_t width);

// The row, counted from the first, where `text` so written leaves the
// cursor: each line break starts a row, and so does each full row before
// the next glyph.
std::size_t row_after(std::string_view text, std::size_t width);

}  // namespace text_cells
