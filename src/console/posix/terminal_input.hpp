#pragma once

#include <streambuf>
#include <string>

// Standard input as the game reads it. From a file or a pipe it is read as
// it comes; from the keyboard's terminal each read takes one line with echo
// and line editing on, starting with whatever keys were typed ahead.
class TerminalInput : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  long read_from_keyboard();
  long read_from_descriptor(char* into, std::size_t size);

  char buffer_[4096];
  std::string typed_ahead_;
};
