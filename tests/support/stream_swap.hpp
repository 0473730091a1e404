#pragma once

#include <ios>
#include <streambuf>

// Points a standard stream at a test's buffer for as long as it lives.
class StreamSwap {
 public:
  StreamSwap(std::ios& stream, std::streambuf* buffer)
      : stream_(stream), saved_(stream.rdbuf(buffer)) {
    stream_.clear();
  }
  ~StreamSwap() {
    stream_.rdbuf(saved_);
    stream_.clear();
  }
  StreamSwap(const StreamSwap&) = delete;
  StreamSwap& operator=(const StreamSwap&) = delete;

 private:
  std::ios& stream_;
  std::streambuf* saved_;
};
