#pragma once

#include <streambuf>

// The buffer under std::cin, the reading half of what ScreenBuffer is to
// std::cout: standard input from a file or a pipe as it comes, from the
// keyboard's own terminal one edited line at a time. A UTF-8 byte-order
// mark that starts a file or a pipe is skipped.
class InputBuffer : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  char buffer_[4096];
  bool started_ = false;  // whether anything was read yet
};
