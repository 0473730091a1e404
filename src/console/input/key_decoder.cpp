#include "console/input/key_decoder.hpp"

#include <utility>

#include "console/text/utf8.hpp"

namespace {

constexpr unsigned char escape = 0x1b;

bool is_final_byte(int byte) { return byte >= 0x40 && byte <= 0x7e; }
bool is_parameter_byte(int byte) { return byte >= 0x20 && byte <= 0x3f; }
bool is_control(int byte) { return utf8::is_c0_control(static_cast<unsigned char>(byte)); }

bool is_paste_marker(const Key& key) {
  return key.kind == Key::Kind::sequence &&
         (key.bytes == "\x1b[200~" || key.bytes == "\x1b[201~");
}

// The bytes of one key being read. Past what has arrived: -1 when a gap has
// ended the key there, otherwise the key is incomplete.
class KeyBytes {
 public:
  KeyBytes(std::string_view bytes, bool ended) : bytes_(bytes), ended_(ended) {}

  int next() {
    if (taken_ < bytes_.size()) return static_cast<unsigned char>(bytes_[taken_++]);
    if (!ended_) incomplete_ = true;
    return -1;
  }
  // A byte that turned out to start the next key.
  void put_back() { --taken_; }

  std::size_t taken() const { return taken_; }
  bool incomplete() const { return incomplete_; }

 private:
  std::string_view bytes_;
  bool ended_;
  std::size_t taken_ = 0;
  bool incomplete_ = false;
};

void append(Key& key, int byte) { key.bytes += static_cast<char>(byte); }

// CSI: parameter and intermediate bytes, then one final byte. Anything else
// ends it early and is given back.
void take_control_sequence(Key& key, KeyBytes& rest) {
  for (;;) {
    const int next = rest.next();
    if (next < 0) return;
    if (is_final_byte(next)) {
      append(key, next);
      return;
    }
    if (!is_parameter_byte(next)) {
      rest.put_back();
      return;
    }
    append(key, next);
  }
}

Key decode_escape(KeyBytes& rest) {
  Key key{Key::Kind::escape, "\x1b"};
  const int second = rest.next();
  if (second < 0) return key;  // Esc alone
  if (is_control(second)) {    // Esc among them
    rest.put_back();           // a key of its own
    return key;
  }
  key.kind = Key::Kind::sequence;
  append(key, second);
  // CSI, and SS3 with its parameters (konsole's Shift+F3 is ESC O 2 R):
  // otherwise Alt with a key.
  if (second == '[' || second == 'O') take_control_sequence(key, rest);
  return key;
}

// CSI and SS3 in their 8-bit form, a byte of their own or a C1 control in
// UTF-8 (U+009B, U+008F): the rest as after ESC [ or ESC O. Nothing else
// starting so is a key.
constexpr unsigned char csi_8bit = 0x9b;
constexpr unsigned char ss3_8bit = 0x8f;
constexpr unsigned char c1_in_utf8 = 0xc2;

bool is_8bit_introducer(int byte) { return byte == csi_8bit || byte == ss3_8bit; }

std::optional<Key> decode_8bit(unsigned char first, KeyBytes& rest) {
  Key key{Key::Kind::sequence, std::string(1, static_cast<char>(first))};
  if (first == c1_in_utf8) {
    const int second = rest.next();
    if (second < 0) return std::nullopt;
    if (!is_8bit_introducer(second)) {
      rest.put_back();
      return std::nullopt;
    }
    append(key, second);
  } else if (!is_8bit_introducer(first)) {
    return std::nullopt;
  }
  take_control_sequence(key, rest);
  return key;
}

Key decode_character(unsigned char first, KeyBytes& rest) {
  Key key{Key::Kind::character, std::string(1, static_cast<char>(first))};
  for (std::size_t left = utf8::length(first); left > 1; --left) {
    const int next = rest.next();
    if (next < 0) break;
    if (!utf8::is_continuation(static_cast<unsigned char>(next))) {
      rest.put_back();
      break;
    }
    append(key, next);
  }
  return key;
}

Key decode(KeyBytes& bytes) {
  const auto first = static_cast<unsigned char>(bytes.next());
  if (first == escape) return decode_escape(bytes);
  if (is_control(first)) return {Key::Kind::control, std::string(1, static_cast<char>(first))};
  if (std::optional<Key> key = decode_8bit(first, bytes)) return std::move(*key);
  return decode_character(first, bytes);
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) { bytes_.append(bytes); }

void KeyDecoder::gap_elapsed() { cut_ = bytes_.size(); }

std::optional<Key> KeyDecoder::next() {
  while (!bytes_.empty()) {
    // Bytes before a gap end there; after it, a key may still be coming.
    const bool before_gap = cut_ > 0;
    KeyBytes bytes(std::string_view(bytes_).substr(0, before_gap ? cut_ : bytes_.size()),
                   before_gap);
    Key key = decode(bytes);
    if (bytes.incomplete()) return std::nullopt;
    bytes_.erase(0, bytes.taken());
    cut_ -= before_gap ? bytes.taken() : 0;
    if (!is_paste_marker(key)) return key;
  }
  return std::nullopt;
}
