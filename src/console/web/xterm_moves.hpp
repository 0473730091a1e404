#pragma once

#include <string>

#include "console/input/line_editor.hpp"

// The line editor's cursor moves as xterm's sequences: the page's emulator
// speaks xterm, so no terminal database is needed.
class XtermMoves : public CursorMoves {
 public:
  bool available() const override { return true; }
  std::string up(std::size_t rows) const override {
    return "\x1b[" + std::to_string(rows) + 'A';
  }
  std::string to_column(std::size_t column) const override {
    return "\x1b[" + std::to_string(column + 1) + 'G';
  }
  std::string erase_to_end() const override { return "\x1b[J"; }
};
