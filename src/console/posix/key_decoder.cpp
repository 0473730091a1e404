#include "console/posix/key_decoder.hpp"

#include "console/utf8.hpp"

namespace {

constexpr unsigned char escape = 0x1b;

bool is_final_byte(int byte) { return byte >= 0x40 && byte <= 0x7e; }
bool is_parameter_byte(int byte) { return byte >= 0x20 && byte <= 0x3f; }

void append(Key& key, int byte) { key.bytes += static_cast<char>(byte); }

// CSI: parameter and intermediate bytes, then one final byte. Anything else
// ends it early and is given back.
void take_control_sequence(Key& key, KeyBytes& rest) {
  for (;;) {
    const int next = rest.next_soon();
    if (next < 0) return;
    if (is_final_byte(next)) {
      append(key, next);
      return;
    }
    if (!is_parameter_byte(next)) {
      rest.put_back(next);
      return;
    }
    append(key, next);
  }
}

Key decode_escape(KeyBytes& rest) {
  Key key{Key::Kind::escape, "\x1b"};
  const int second = rest.next_soon();
  if (second < 0) return key;  // Esc alone
  if (utf8::is_c0_control(static_cast<unsigned char>(second))) {  // Esc among them
    rest.put_back(second);  // a key of its own
    return key;
  }
  key.kind = Key::Kind::sequence;
  append(key, second);
  if (second == '[') {
    take_control_sequence(key, rest);
  } else if (second == 'O') {  // SS3: one more byte, unless a control ends it
    const int third = rest.next_soon();
    if (third >= 0 && utf8::is_c0_control(static_cast<unsigned char>(third))) {
      rest.put_back(third);
    } else if (third >= 0) {
      append(key, third);
    }
  }
  return key;  // otherwise Alt with a key
}

Key decode_character(unsigned char first, KeyBytes& rest) {
  Key key{Key::Kind::character, std::string(1, static_cast<char>(first))};
  for (std::size_t left = utf8::length(first); left > 1; --left) {
    const int next = rest.next_soon();
    if (next < 0) break;
    if (!utf8::is_continuation(static_cast<unsigned char>(next))) {
      rest.put_back(next);
      break;
    }
    append(key, next);
  }
  return key;
}

}  // namespace

Key decode_key(unsigned char first, KeyBytes& rest) {
  if (first == escape) return decode_escape(rest);
  if (utf8::is_c0_control(first)) {
    return {Key::Kind::control, std::string(1, static_cast<char>(first))};
  }
  return decode_character(first, rest);
}

bool is_paste_marker(const Key& key) {
  return key.kind == Key::Kind::sequence && (key.bytes == "\x1b[200~" || key.bytes == "\x1b[201~");
}
