#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One key press as a terminal sends it. A key may take several bytes: an
// escape sequence (arrows, function keys, Alt with a key; CSI and SS3 in
// their 7-bit or 8-bit form, with their parameters) or a UTF-8 character.
struct Key {
  enum class Kind {
    character,  // a printable character, ASCII or UTF-8 (or a stray byte)
    control,    // a C0 control or DEL: Enter, Backspace, Ctrl with a letter
    escape,     // Esc alone: no byte followed it in time
    sequence,   // an escape sequence
  };
  Kind kind;
  std::string bytes;
};

// Turns the bytes a terminal sends into keys, in one grammar for every
// reader of keys and every front end. It is fed, never pulls: no descriptor,
// no clock, no waiting. The bytes of one key arrive together; the one who
// feeds it says when a pause longer than `gap_ms` followed the last bytes,
// and a key still incomplete then ends as it stands (a lone Esc is Esc).
// The marks a terminal in bracketed-paste mode puts around a paste are no
// keys: what lies between them is typed text.
class KeyDecoder {
 public:
  static constexpr int gap_ms = 30;

  // Bytes as they arrive.
  void feed(std::string_view bytes);

  // No byte came for `gap_ms` after the last ones fed.
  void gap_elapsed();

  // The next whole key, or nothing until more bytes or the gap come.
  std::optional<Key> next();

  // Once next() has given every whole key: whether bytes wait that are not a
  // whole key yet. The feeder then waits for more at most `gap_ms`, and
  // tells gap_elapsed() if none came.
  bool incomplete() const { return !bytes_.empty(); }

 private:
  std::string bytes_;
  std::size_t cut_ = 0;  // the first bytes_ that a gap ended: no key of theirs goes past them
};
