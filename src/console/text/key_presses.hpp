#pragma once

#include <string>
#include <string_view>

// Counts key presses as a person makes them: one character is one press,
// whatever number of code points it takes (a letter with its marks, a flag,
// an emoji with its skin tone or joined to others, Hangul jamo), and
// whether those arrive in one read or several.
class KeyPresses {
 public:
  // Takes the next key: `character` is its text when it is a character,
  // empty for any other key. False when it only goes on the character of
  // the press before.
  bool is_new_press(std::string_view character);

 private:
  std::string last_;  // the last press's character so far; empty after another key
};
