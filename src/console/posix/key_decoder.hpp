#pragma once

#include <string>

// One key press as the terminal sends it, in one grammar for every reader of
// keys. A key may take several bytes: an escape sequence (arrows, function
// keys, Alt with a key) or a UTF-8 character. The bytes of one key arrive
// together; a key's reader says when the next byte is too late to belong to it.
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

// Where the bytes after a key's first come from.
class KeyBytes {
 public:
  virtual ~KeyBytes() = default;
  // The next byte if it arrives soon enough to belong to the same key, else -1.
  virtual int next_soon() = 0;
  // Gives back a byte that turned out to start the next key.
  virtual void put_back(int byte) = 0;
};

// Decodes the key that starts with `first`, taking what follows it from `rest`.
Key decode_key(unsigned char first, KeyBytes& rest);

// Whether `key` is the start or end mark a terminal in bracketed-paste mode
// (left on by another program) puts around pasted text: never a key press;
// what lies between them is typed text.
bool is_paste_marker(const Key& key);
