#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/cursor_moves.hpp"

// The cursor moves an xterm takes, as ECMA-48 has them: CUU, CR then CUF,
// ED. Those the model terminal below plays.
class XtermMoves : public CursorMoves {
 public:
  bool available() const override { return true; }
  std::string up(std::size_t rows) const override { return "\x1b[" + std::to_string(rows) + "A"; }
  std::string to_column(std::size_t column) const override {
    return column == 0 ? "\r" : "\r\x1b[" + std::to_string(column) + "C";
  }
  std::string erase_to_end() const override { return "\x1b[J"; }
};

// A window of an xterm-like terminal, enough to check the line editor's
// echo against what a screen would show: one-cell ASCII glyphs, characters
// beyond Unicode's basic plane as two cells "##" (emoji; joined by a
// zero-width joiner, a sequence is one glyph of two cells), other letters
// as "%" in the cells they take (a wide one "%%", a mark none), automatic
// margins with the pending wrap of a full row, CR, LF (as CR LF), tabs to
// stops of 8, the bell (no glyph), the moves CUU, CUF, CUP home, ED 0 and ED 2. Whatever else
// it is sent (a request the game has no business asking, say) is
// a fault: reported through `on_fault`, which the test suites make a
// failure of the test (virtual_terminal_in_tests.cpp); without it, said on
// standard error and aborted, as a fuzzer wants a finding.
class VirtualTerminal {
 public:
  static inline void (*on_fault)(const std::string& what) = nullptr;

  VirtualTerminal(std::size_t columns, std::size_t rows);

  void write(std::string_view bytes);

  // A new size, as a window dragged: rows and columns cut or added, the
  // text left where it was (no reflow), the cursor kept inside.
  void resize(std::size_t columns, std::size_t rows);

  // The row's text, its trailing blanks dropped.
  std::string row(std::size_t row) const;
  // Every row so, the blank rows at the bottom dropped.
  std::vector<std::string> shown_rows() const;
  std::size_t rows() const { return cells_.size(); }
  std::size_t cursor_row() const { return row_; }
  // The cursor's column; `columns` while a full row waits to wrap.
  std::size_t cursor_column() const { return pending_wrap_ ? columns_ : column_; }
  // Whether a full row waits to wrap at the next glyph.
  bool wrap_pending() const { return pending_wrap_; }
  // The glyphs so far that found their row full and went on the next.
  std::size_t rows_wrapped() const { return rows_wrapped_; }
  // The rows so far that scrolled off the top.
  std::size_t rows_scrolled() const { return rows_scrolled_; }

 private:
  void put(char glyph);
  void take_utf8(char byte);
  void line_feed();
  std::size_t parameter(std::string_view digits) const;
  static void fault(const std::string& what);

  std::size_t columns_;
  std::vector<std::string> cells_;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
  bool pending_wrap_ = false;
  std::size_t rows_wrapped_ = 0;
  std::size_t rows_scrolled_ = 0;
  std::string sequence_;  // an escape sequence not yet ended
  std::string utf8_;      // a character's bytes so far
  bool joining_ = false;  // a joiner came: the next emoji is drawn with the last
};
