#pragma once

#include <string>

#include "console/input/chunked_input.hpp"

// The buffer under std::cin, the reading half of what ScreenBuffer is to
// std::cout: standard input from a file or a pipe as it comes, from the
// keyboard's own terminal one edited line at a time. A UTF-8 byte-order
// mark that starts a file or a pipe is skipped, and a character cut between
// two reads is waited for: what is handed out ends with whole characters.
class InputBuffer : public ChunkedInput {
 protected:
  std::string next_chunk() override;

 private:
  static constexpr std::size_t chunk = 4096;
  bool started_ = false;  // whether anything was read yet
};
