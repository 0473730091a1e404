#pragma once

#include <streambuf>
#include <string>

// The buffer under std::cin on every backend: standard input handed to the
// game's reads in chunks as the backend gets them (a line typed, what one
// read of a pipe gave). The last bytes of a chunk stay in front of the
// next, so that a reader may put back a whole code point it read across
// the two: the reads look at the code point after a letter, for a mark of
// it, and give it back when it is none, wherever the chunks were cut.
class ChunkedInput : public std::streambuf {
 public:
  // The most bytes a reader puts back: one code point.
  static constexpr std::size_t kept_for_put_back = 4;

 protected:
  // The next bytes of standard input; empty at its end, which is final:
  // no read after it asks for more.
  virtual std::string next_chunk() = 0;

  int_type underflow() override;

 private:
  std::string bytes_;
  bool ended_ = false;
};
