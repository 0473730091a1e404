/*
 * Turns a stream of bytes into a grid of one-char cells, as a terminal's window would hold them.
 * Each byte is sorted by what came before it: part of an open escape sequence, a control, an ASCII
 * glyph or a piece of a UTF-8 character. Glyphs end up in put, which wraps full rows and lets
 * line_feed scroll. The partial sequence, partial character, joiner and pending wrap are members,
 * so a write may stop anywhere and the next one carries on.
 */
#include "support/virtual_terminal.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/text/text_cells.hpp"

VirtualTerminal::VirtualTerminal(std::size_t columns, std::size_t rows)
    : columns_(columns), cells_(rows, std::string(columns, ' ')) {}

void VirtualTerminal::write(std::string_view bytes) {
  for (const char byte : bytes) {
    if (!sequence_.empty()) {
      sequence_ += byte;
      // A byte from 0x40 to 0x7e ends the sequence, but the opening bracket lies in that range
      // too, hence its exception.
      if (byte < 0x40 || byte > 0x7e || sequence_ == "\x1b[") continue;
      const std::string_view digits(sequence_.data() + 2, sequence_.size() - 3);
      if (byte == 'A') {
        // The rows are unsigned, so the move is capped: up 5 from row 2 stops at row 0.
        row_ -= std::min(row_, parameter(digits));
      } else if (byte == 'C') {
        column_ = std::min(column_ + parameter(digits), columns_ - 1);
      } else if (byte == 'J' && digits.empty()) {
        std::fill(cells_[row_].begin() + static_cast<std::ptrdiff_t>(column_),
                  cells_[row_].end(), ' ');
        for (std::size_t below = row_ + 1; below < cells_.size(); ++below) {
          cells_[below].assign(columns_, ' ');
        }
      } else if (byte == 'J' && digits == "2") {
        for (std::string& row : cells_) row.assign(columns_, ' ');
      } else if (byte == 'H' && digits.empty()) {
        row_ = 0;
        column_ = 0;
      } else {
        fault("a sequence this terminal does not know: " + sequence_.substr(1));
      }
      pending_wrap_ = false;
      sequence_.clear();
    } else if (byte == '\x1b') {
      sequence_ = byte;
    } else if (byte == '\a') {
      // A bell: heard, not shown.
    } else if (byte == '\r') {
      column_ = 0;
      pending_wrap_ = false;
    } else if (byte == '\t') {
      // To the next stop, never past the last column.
      if (!pending_wrap_) column_ = std::min((column_ / 8 + 1) * 8, columns_ - 1);
    } else if (byte == '\n') {
      column_ = 0;
      pending_wrap_ = false;
      line_feed();
    } else if (byte >= 0x20 && byte < 0x7f) {
      put(byte);
    } else if (!utf8_.empty() || static_cast<unsigned char>(byte) >= 0xc0) {
      // Bytes 0x80 to 0xbf get here only once a lead byte has opened a character.
      take_utf8(byte);
    } else {
      fault("a byte this terminal does not show: " + std::to_string(static_cast<int>(byte)));
    }
  }
}

void VirtualTerminal::resize(std::size_t columns, std::size_t rows) {
  for (std::string& row : cells_) row.resize(columns, ' ');
  cells_.resize(rows, std::string(columns, ' '));
  columns_ = columns;
  // Both sizes must be at least 1, or the subtraction wraps round and the cursor is left outside
  // the grid.
  row_ = std::min(row_, rows - 1);
  column_ = std::min(column_, columns - 1);
  pending_wrap_ = false;
}

std::string VirtualTerminal::row(std::size_t row) const {
  const std::string& text = cells_.at(row);
  // On a blank row the search gives npos, and adding 1 wraps it to 0, so the text is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> VirtualTerminal::shown_rows() const {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < cells_.size(); ++at) rows.push_back(row(at));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

void VirtualTerminal::take_utf8(char byte) {
  utf8_ += byte;
  const auto lead = static_cast<unsigned char>(utf8_[0]);
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  if (utf8_.size() < length) return;
  if (length == 4 && joining_) {
    // A woman, joiner, woman, joiner, girl thus takes two cells, not six.
    joining_ = false;  // drawn as one with the emoji before
  } else if (length == 4) {
    // An emoji, two cells wide; a row with one cell left wraps first.
    if (!pending_wrap_ && column_ + 1 == columns_) put(' ');
    // The blank fills the last cell and sets the pending wrap, so both halves land together on the
    // next row.
    put('#');
    put('#');
  } else if (utf8_ == "\xe2\x80\x8d") {
    joining_ = true;
  } else if (const std::int32_t value = text_cells::decode(utf8_, 0).value;
             value >= 0x80 && value <= 0x9f) {
    fault("a C1 control reached the terminal");
  } else {
    // A letter as "%", a wide one as "%%", a mark on the glyph before.
    const std::size_t cells = value < 0 ? 1 : text_cells::width(value);
    if (cells == 2 && !pending_wrap_ && column_ + 1 == columns_) put(' ');
    // A mark has width 0 and puts nothing; a negative value counts as one cell.
    for (std::size_t cell = 0; cell < cells; ++cell) put('%');
  }
  utf8_.clear();
}

void VirtualTerminal::put(char glyph) {
  // Wrapping waits for the next glyph: three letters in a window 3 wide stay on one row, and the
  // fourth starts another.
  if (pending_wrap_) {
    column_ = 0;
    pending_wrap_ = false;
    ++rows_wrapped_;
    line_feed();
  }
  cells_[row_][column_] = glyph;
  if (column_ + 1 == columns_) {
    pending_wrap_ = true;
  } else {
    ++column_;
  }
}

void VirtualTerminal::line_feed() {
  if (row_ + 1 < cells_.size()) {
    ++row_;
    return;
  }
  ++rows_scrolled_;
  // Dropping the top row and adding a blank one keeps the row count, so row_ still names the
  // bottom row.
  cells_.erase(cells_.begin());
  cells_.emplace_back(columns_, ' ');
}

std::size_t VirtualTerminal::parameter(std::string_view digits) const {
  std::size_t value = 0;
  for (const char digit : digits) value = value * 10 + static_cast<std::size_t>(digit - '0');
  // With no digits the move is by 1; "12" is read as 1 * 10 + 2.
  return digits.empty() ? 1 : value;
}

void VirtualTerminal::fault(const std::string& what) {
  if (on_fault != nullptr) {
    // With a handler set, control returns to the caller, and write goes on with the next byte.
    on_fault(what);
    return;
  }
  std::fprintf(stderr, "model terminal: %s\n", what.c_str());
  std::abort();
}
