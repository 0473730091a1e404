#include "shell/maiuscola.hpp"

namespace dadi {

// Plain ASCII on purpose: the locale must not change what a menu letter means.
char maiuscola(char carattere) {
  if (carattere >= 'a' && carattere <= 'z') {
    return static_cast<char>(carattere - 'a' + 'A');
  }
  return carattere;
}

}  // namespace dadi
