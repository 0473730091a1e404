/*
 * Replays raw pending bytes through a minimal line editor: take_line walks them once, adding to,
 * erasing or clearing the text, until a line break or the end-of-file key stops it. If neither
 * comes, all of the input counts as consumed and the line stays incomplete.
 */
#include "console/posix/typed_ahead.hpp"

namespace typed_ahead {
namespace {

constexpr unsigned char escape = 0x1b;
constexpr unsigned char backspace = 0x08;

// A key set to zero is switched off in the terminal's settings.
bool is_key(unsigned char byte, unsigned char key) { return key != 0 && byte == key; }

bool is_utf8_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Continuation bytes go first, then the lead byte, so one erase removes both bytes of "é" (0xc3
// 0xa9).
void erase_last_character(std::string& text) {
  while (!text.empty() && is_utf8_continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Returns the index of the last byte of the escape sequence starting at `at`.
std::size_t end_of_escape_sequence(std::string_view pending, std::size_t at) {
  std::size_t next = at + 1;
  if (next >= pending.size()) return at;
  if (pending[next] == 'O') return next + 1 < pending.size() ? next + 1 : next;
  if (pending[next] != '[') return next;
  while (++next < pending.size()) {
    const auto byte = static_cast<unsigned char>(pending[next]);
    if (byte >= 0x40 && byte <= 0x7e) return next;
  }
  // An unfinished sequence swallows the rest of the input.
  return pending.size() - 1;
}

}  // namespace

Line take_line(std::string_view pending, EditingKeys keys) {
  Line line{{}, pending.size(), false, false};
  for (std::size_t at = 0; at < pending.size(); ++at) {
    const auto byte = static_cast<unsigned char>(pending[at]);
    if (byte == '\n') {
      line.text += '\n';
      line.consumed = at + 1;
      line.complete = true;
      return line;
    }
    // After "ab" this key completes the line as "ab", with no line break and 3 bytes consumed.
    if (is_key(byte, keys.end_of_file)) {
      line.consumed = at + 1;
      line.complete = !line.text.empty();
      line.end_of_input = line.text.empty();
      return line;
    }
    if (is_key(byte, keys.erase) || byte == backspace) {
      erase_last_character(line.text);
    } else if (is_key(byte, keys.kill)) {
      line.text.clear();
    } else if (byte == escape) {
      // The loop's ++at then steps past the sequence's last byte.
      at = end_of_escape_sequence(pending, at);
    } else if (byte >= 0x20 && byte != 0x7f) {
      line.text += static_cast<char>(byte);
    }
  }
  return line;
}

}  // namespace typed_ahead
