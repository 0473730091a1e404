#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <streambuf>
#include <string>

#include "console/windows/wide_text.hpp"

// The game's streams on the console itself: Unicode in and out through
// ReadConsoleW and WriteConsoleW, UTF-8 to the game, whatever the console's
// code page (which stays as the user set it). Files and pipes are not
// consoles: they keep the C runtime's streams, bytes as they are.

// The errno value that tells a player what a failed call of the system meant.
int errno_from_last_error();

// Under std::cout when standard output is a console.
class ConsoleOutput : public std::streambuf {
 public:
  explicit ConsoleOutput(HANDLE console);

 protected:
  int_type overflow(int_type next) override;
  // -1, the error noted for flush_game_output(), when the console refuses the text.
  int sync() override;

 private:
  HANDLE console_;
  wide_text::Encoder encoder_;
  char buffer_[4096];
};

// Under std::cin when standard input is a console: a line at a time, edited
// and echoed by the console. Ctrl-Z ends the input where it is typed, as the
// C runtime reads the console.
class ConsoleInput : public std::streambuf {
 public:
  explicit ConsoleInput(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override;

 private:
  HANDLE console_;
  wide_text::Decoder decoder_;
  std::string text_;
  bool ended_ = false;
};
