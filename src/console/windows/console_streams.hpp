#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <streambuf>
#include <string>

#include "console/input/chunked_input.hpp"
#include "console/screen/cursor_moves.hpp"
#include "console/screen/screen_layout.hpp"
#include "console/windows/wide_text.hpp"

// The game's streams on the console itself: Unicode in and out through
// ReadConsoleW and WriteConsoleW, UTF-8 to the game, whatever the console's
// code page (which stays as the user set it). Output to files and pipes
// keeps the C runtime's stream, bytes as they are; input from them is read
// as bytes too, unless it starts with a byte-order mark.

// The errno value that tells a player what a failed call of the system meant.
int errno_from_last_error();

// Under std::cout when standard output is a console: rows laid out for the
// width of the console's buffer when they are written (the console keeps
// them as they are if its window changes later); a late piece that would
// change a row already shown goes on after it as it is.
class ConsoleOutput : public std::streambuf {
 public:
  explicit ConsoleOutput(HANDLE console);

  // The cursor went to a new row another way than the game's text: the
  // screen's clear, or the console's echo of a line typed.
  void row_ended() { layout_.clear(); }

 protected:
  int_type overflow(int_type next) override;
  // -1, the error noted for flush_game_output(), when the console refuses the text.
  int sync() override;

 private:
  // The columns of the console's buffer, where its rows wrap; 0 when unknown.
  std::size_t width() const;

  HANDLE console_;
  wide_text::Encoder encoder_;
  NoCursorMoves no_moves_;
  ScreenLayout layout_{no_moves_};
  char buffer_[4096];
};

// Under std::cin when standard input is a console: a line at a time, edited
// and echoed by the console. Ctrl-Z ends the input where it is typed, as the
// C runtime reads the console. `echo_screen`, when the game's text goes
// to the console too, hears of each line's end.
class ConsoleInput : public ChunkedInput {
 public:
  ConsoleInput(HANDLE console, ConsoleOutput* echo_screen)
      : console_(console), echo_screen_(echo_screen) {}

 protected:
  std::string next_chunk() override;

 private:
  HANDLE console_;
  ConsoleOutput* echo_screen_;
  wide_text::Decoder decoder_;
  bool ended_ = false;
};

// Under std::cin when standard input is a file or a pipe: bytes as they are,
// but for a byte-order mark at the start. UTF-8's is skipped; UTF-16's
// (what Windows PowerShell 5's > writes) makes the rest UTF-16, carried to
// the game as UTF-8. Ctrl-Z ends the input, as in the C runtime's text mode.
// A character cut between two reads is waited for.
class RedirectedInput : public ChunkedInput {
 public:
  explicit RedirectedInput(HANDLE input) : input_(input) {}

 protected:
  std::string next_chunk() override;

 private:
  // Up to `size` bytes more from the handle; 0 at its end.
  std::size_t read_more(char* into, std::size_t size);
  // Reads what the bytes' last character lacks, if anything.
  void complete_last_character(std::string& text);

  HANDLE input_;
  enum class Encoding { undecided, bytes, utf16 } encoding_ = Encoding::undecided;
  wide_text::Decoder decoder_;
  std::string odd_byte_;  // half a UTF-16 unit cut between two reads
  bool ended_ = false;
};
