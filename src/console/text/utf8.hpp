#pragma once

#include <cstddef>
#include <string_view>

// The few facts about UTF-8 and control characters that the reads, the
// keyboard and the screen need.
namespace utf8 {

constexpr bool is_continuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }
constexpr bool is_continuation(char byte) {
  return is_continuation(static_cast<unsigned char>(byte));
}

// How many bytes a character starting with `lead` takes; 0 when `lead`
// cannot start one (a continuation, or a byte UTF-8 never uses).
constexpr std::size_t length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

// The bytes of the whole character of several bytes that `text` starts
// with: a lead byte and all its continuations. 0 when it starts with none
// (an ASCII character, a stray byte, a character cut short).
constexpr std::size_t multibyte_size(std::string_view text) {
  const std::size_t size = text.empty() ? 0 : length(static_cast<unsigned char>(text[0]));
  if (size < 2 || size > text.size()) return 0;
  for (std::size_t k = 1; k < size; ++k) {
    if (!is_continuation(text[k])) return 0;
  }
  return size;
}

// How many bytes the character that ends `text` still lacks: 0 when it
// is whole, or when what ends `text` could start no character.
constexpr std::size_t missing_bytes(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && is_continuation(text[lead - 1])) --lead;
  if (lead == 0) return 0;
  const std::size_t needed = length(static_cast<unsigned char>(text[lead - 1]));
  const std::size_t present = text.size() - (lead - 1);
  return needed > present ? needed - present : 0;
}

// Whether `byte` is a C0 control or DEL: never a character that shows.
constexpr bool is_c0_control(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// Whether the two bytes encode a C1 control (U+0080 to U+009F): to many
// terminals a command, like ESC.
constexpr bool is_c1_control(unsigned char lead, unsigned char second) {
  return lead == 0xc2 && second >= 0x80 && second <= 0x9f;
}

}  // namespace utf8
