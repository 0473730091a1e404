#pragma once

#include <streambuf>

// Standard input as the game reads it: from a file or a pipe as it comes,
// from the keyboard's own terminal one edited line at a time.
class TerminalInput : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  char buffer_[4096];
};
