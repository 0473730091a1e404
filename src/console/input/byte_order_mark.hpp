#pragma once

#include <string_view>

// The byte-order marks some editors and shells put at the start of a text
// file (Notepad, PowerShell): not text, so never a menu choice.
namespace byte_order_mark {

inline constexpr std::string_view utf8 = "\xef\xbb\xbf";
inline constexpr std::string_view utf16_little_endian = "\xff\xfe";

// Whether `start`, the first bytes of the input so far, could still turn
// out to begin with `mark` once more bytes come.
constexpr bool may_begin(std::string_view start, std::string_view mark) {
  return start.size() < mark.size() && mark.starts_with(start);
}

}  // namespace byte_order_mark
