#include <iostream>

#include "console/console.hpp"
#include "console/failure.hpp"

namespace console {

// The prompt is our own, in the style of the Windows console's.
void pause() {
  std::cout << "Premere un tasto per continuare . . . ";
  read_key();
  std::cout << '\n';
  flush_game_output();
}

}  // namespace console
