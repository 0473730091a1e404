/*
 * Decodes UTF-8 through utf8proc and measures it for a terminal: code points become cell counts
 * and positions, and a walk over decoded pairs finds where the last grapheme cluster starts.
 */
#include "console/text_cells.hpp"

#include <utf8proc.h>

namespace text_cells {

CodePoint decode(std::string_view text, std::size_t at) {
  utf8proc_int32_t value = -1;
  const utf8proc_ssize_t size =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                       static_cast<utf8proc_ssize_t>(text.size() - at), &value);
  // Size 1 keeps a caller's loop moving past the bad byte.
  if (size <= 0) return {-1, 1};
  return {value, static_cast<std::size_t>(size)};
}

std::size_t width(std::int32_t code_point) {
  const int cells = utf8proc_charwidth(code_point);
  return cells < 0 ? 0 : static_cast<std::size_t>(cells);
}

std::size_t place(std::size_t cell, std::size_t cells, std::size_t width) {
  // At width 80, a 2-cell glyph at cell 79 moves to 80 and ends at 82.
  if (cells > 1 && width > 1 && cell % width + cells > width) cell += width - cell % width;
  return cell + cells;
}

std::size_t last_cluster_start(std::string_view text) {
  std::size_t start = 0;
  utf8proc_int32_t previous = -1;
  utf8proc_int32_t state = 0;
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint next = decode(text, at);
    // A byte that is no UTF-8 stands alone, and so does what follows it.
    const bool breaks = previous < 0 || next.value < 0 ||
                        utf8proc_grapheme_break_stateful(previous, next.value, &state);
    if (breaks) start = at;
    // The break after a bad byte is decided without utf8proc, so state would otherwise carry over
    // from before it.
    if (next.value < 0) state = 0;
    previous = next.value;
    at += next.size;
  }
  return start;
}

}  // namespace text_cells
