#pragma once

#include <cstddef>
#include <string>

// The few cursor moves the line editor and the screen's layout need, as
// one terminal's bytes: each backend has its own (terminfo on POSIX).
class CursorMoves {
 public:
  virtual ~CursorMoves() = default;
  // Whether the terminal can make these moves at all.
  virtual bool available() const = 0;
  virtual std::string up(std::size_t rows) const = 0;
  // To column `column` (0 is the first) of the cursor's row.
  virtual std::string to_column(std::size_t column) const = 0;
  // Clears from the cursor to the end of the screen.
  virtual std::string erase_to_end() const = 0;
};

// A terminal that cannot move its cursor so (TERM=dumb, none known), or a
// console whose cursor is moved by calls, not bytes.
class NoCursorMoves : public CursorMoves {
 public:
  bool available() const override { return false; }
  std::string up(std::size_t) const override { return {}; }
  std::string to_column(std::size_t) const override { return {}; }
  std::string erase_to_end() const override { return {}; }
};
