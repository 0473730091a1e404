/*
 * Shows the farewell and waits; ending the process is left to the caller.
 */
#include <iostream>

#include "console/console.hpp"
#include "shell/schermate.hpp"

namespace dadi {

void fine() {
  console::clear_screen();
  std::cout << "\n\n\t\tFine del programma\n\n\n\n";
  std::cout << "\n\n\n\tGrazie per aver giocato a Gioco dei Dadi. Arrivederci!\n\n\n\n";
  console::pause();
}

}  // namespace dadi
