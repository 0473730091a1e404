#pragma once

#include <string>
#include <string_view>

// The Windows console speaks UTF-16; the game speaks UTF-8. These convert at
// the backend's edge, in pieces as they come: a character cut between two
// pieces waits for the rest instead of turning into garbage.
namespace wide_text {

// UTF-8 to UTF-16, for WriteConsoleW. Bytes that are no UTF-8 become U+FFFD.
class Encoder {
 public:
  // The UTF-16 of `bytes`, less a character cut at its end, kept for the next call.
  std::wstring take(std::string_view bytes);

 private:
  std::string pending_;
};

// UTF-16 to UTF-8, from ReadConsoleW. A surrogate without its pair becomes
// U+FFFD.
class Decoder {
 public:
  // The UTF-8 of `units`, less a high surrogate at its end, kept for the next call.
  std::string take(std::wstring_view units);

 private:
  std::wstring pending_;
};

}  // namespace wide_text
