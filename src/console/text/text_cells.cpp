#include "console/text/text_cells.hpp"

#include <utf8proc.h>

#include <algorithm>

#include "console/text/utf8.hpp"

namespace text_cells {
namespace {

constexpr std::size_t tab_width = 8;

// The last byte of the escape sequence at `at`: ESC [ parameters final, or ESC and one byte.
std::size_t end_of_escape(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size() || text[at + 1] != '[') return at + 1;
  at += 2;
  while (at < text.size() && !(text[at] >= 0x40 && text[at] <= 0x7e)) ++at;
  return at;
}

}  // namespace

CodePoint decode(std::string_view text, std::size_t at) {
  utf8proc_int32_t value = -1;
  const utf8proc_ssize_t size =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                       static_cast<utf8proc_ssize_t>(text.size() - at), &value);
  if (size <= 0) return {-1, 1};
  return {value, static_cast<std::size_t>(size)};
}

std::size_t width(std::int32_t code_point) {
  const int cells = utf8proc_charwidth(code_point);
  return cells < 0 ? 0 : static_cast<std::size_t>(cells);
}

std::size_t place(std::size_t cell, std::size_t cells, std::size_t width) {
  if (cells > 1 && width > 1 && cell % width + cells > width) cell += width - cell % width;
  return cell + cells;
}

namespace {

// Calls `on_start` with the byte where each grapheme cluster of `text`
// starts, in order, until it returns false.
template <typename OnStart>
void for_each_cluster_start(std::string_view text, OnStart on_start) {
  utf8proc_int32_t previous = -1;
  utf8proc_int32_t state = 0;
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint next = decode(text, at);
    // A byte that is no UTF-8 stands alone, and so does what follows it.
    const bool breaks = previous < 0 || next.value < 0 ||
                        utf8proc_grapheme_break_stateful(previous, next.value, &state);
    if (breaks && !on_start(at)) return;
    if (next.value < 0) state = 0;
    previous = next.value;
    at += next.size;
  }
}

}  // namespace

std::size_t last_cluster_start(std::string_view text) {
  std::size_t start = 0;
  for_each_cluster_start(text, [&start](std::size_t at) {
    start = at;
    return true;
  });
  return start;
}

std::size_t cluster_size(std::string_view text, std::size_t at) {
  std::size_t end = text.size();
  for_each_cluster_start(text.substr(at), [&end, at](std::size_t start) {
    if (start == 0) return true;
    end = at + start;
    return false;
  });
  return end - at;
}

bool width_is_terminals_choice(std::string_view cluster) {
  for (std::size_t at = 0; at < cluster.size();) {
    const CodePoint code_point = decode(cluster, at);
    const std::int32_t value = code_point.value;
    if (value == 0x200d || value == 0xfe0e || value == 0xfe0f ||  // joiner, selectors
        (value >= 0x1f1e6 && value <= 0x1f1ff) ||                 // regional indicators
        (value >= 0x1f3fb && value <= 0x1f3ff) ||                 // skin tones
        (value >= 0xe0020 && value <= 0xe007f)) {                 // tags (flags of regions)
      return true;
    }
    at += code_point.size;
  }
  return false;
}

std::size_t whole_clusters_within(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text.size();
  std::size_t end = 0;
  for_each_cluster_start(text, [&end, most](std::size_t at) {
    if (at > most) return false;
    end = at;
    return true;
  });
  return end;
}

namespace {

// The row below the first, and the column, where `text` leaves the cursor.
struct Cursor {
  std::size_t row;
  std::size_t column;
};

// The cells since the line's start, row after row, as the line editor counts them.
std::size_t column_of(std::size_t cell, std::size_t width) {
  return cell == 0 ? 0 : (cell - 1) % width + 1;
}

std::size_t rows_below(std::size_t cell, std::size_t width) {
  return cell == 0 ? 0 : (cell - 1) / width;
}

Cursor cursor_after(std::string_view text, std::size_t from, std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  Cursor cursor{0, 0};
  std::size_t cell = 0;
  for (std::size_t at = from; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const CodePoint code_point = decode(text, at);
    at += code_point.size;
    if (byte == '\n' || byte == '\r') {
      // The screens' line breaks come out as CR LF.
      cursor.row += rows_below(cell, width) + (byte == '\n' ? 1 : 0);
      cell = 0;
    } else if (byte == '\t') {
      // A tab never wraps: at most to the last column.
      const std::size_t column = column_of(cell, width);
      cell = cell - column + std::min(column / tab_width * tab_width + tab_width, width - 1);
    } else if (byte == 0x1b) {
      at = end_of_escape(text, at - 1) + 1;
    } else if (!utf8::is_c0_control(byte)) {
      // A byte that is no UTF-8 shows as one replacement glyph.
      const std::size_t cells = code_point.value < 0 ? 1 : text_cells::width(code_point.value);
      cell = place(cell, cells, width);
    }
  }
  cursor.row += rows_below(cell, width);
  cursor.column = column_of(cell, width);
  return cursor;
}

}  // namespace

std::size_t column_after(std::string_view text, std::size_t width) {
  const std::size_t line_start = text.find_last_of("\r\n");
  return cursor_after(text, line_start == std::string_view::npos ? 0 : line_start + 1, width)
      .column;
}

std::size_t row_after(std::string_view text, std::size_t width) {
  return cursor_after(text, 0, width).row;
}

}  // namespace text_cells
