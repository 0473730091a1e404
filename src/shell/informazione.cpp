/*
 * Shows the guide to the game and waits at the pause. It touches none of the shared state, so the
 * main loop just draws the menu again.
 */
#include <iostream>

#include "console/console.hpp"
#include "shell/schermate.hpp"

namespace dadi {

void informazione() {
  console::clear_screen();
  std::cout << "\n\n\t\tGuida al gioco\n\n";
  std::cout << "\n\t Questo gioco simula il lancio dei dadi,\n\n\t si puo' giocare contro il computer\n";
  std::cout << "\n\t o contro un amico.\n";
  std::cout << "\n\t Vince chi totalizzare il maggior numero di punti possibili.\n";
  std::cout << "\n\t I punti vengono visualizzati nel credito disponibile.\n\n\n\t";
  console::pause();
}

}  // namespace dadi
