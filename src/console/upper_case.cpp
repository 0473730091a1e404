#include "console/upper_case.hpp"

namespace console {

// Plain ASCII on purpose: the locale must not change what a menu letter means.
char to_upper(char character) {
  if (character >= 'a' && character <= 'z') {
    return static_cast<char>(character - 'a' + 'A');
  }
  return character;
}

}  // namespace console
