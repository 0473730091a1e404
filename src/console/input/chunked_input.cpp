#include "console/input/chunked_input.hpp"

#include <algorithm>

ChunkedInput::int_type ChunkedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::string chunk = ended_ ? std::string() : next_chunk();
  ended_ = chunk.empty();
  if (ended_) return traits_type::eof();
  // Everything handed out before has been read: its end is all that stays.
  bytes_.erase(0, bytes_.size() - std::min(kept_for_put_back, bytes_.size()));
  const std::size_t kept = bytes_.size();
  bytes_ += chunk;
  setg(bytes_.data(), bytes_.data() + kept, bytes_.data() + bytes_.size());
  return traits_type::to_int_type(*gptr());
}
