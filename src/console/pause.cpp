#include <iostream>

#include "console/console.hpp"

namespace console {

// The prompt is our own, in the style of the Windows console's.
void pause() {
  std::cout << "Premere un tasto per continuare . . . ";
  read_key();
  std::cout << '\n';
  std::cout.flush();
}

}  // namespace console
