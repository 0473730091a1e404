/*
 * Draws the main menu and leaves the choice in scelta, upper-cased so that the main loop needs
 * only capital letters. Just one character is read; what follows it stays for the next read.
 */
#include <iostream>

#include "console/console.hpp"
#include "console/input/standard_input.hpp"
#include "shell/maiuscola.hpp"
#include "shell/schermate.hpp"
#include "shell/stato.hpp"

namespace dadi {

void menu() {
  console::clear_screen();
  std::cout << "\n\t\t\t Gioco dei Dadi\n\n";
  std::cout << "\t\t\tMenu' principale\n\n";
  std::cout << "\n\n\t - I - Informazioni sul gioco";
  std::cout << "\n\n\t - P - Gioca contro computer";
  std::cout << "\n\n\t - G - Due giocatori";
  std::cout << "\n\n\t - E - Esci";
  std::cout << "\n\n\n\tScegli l'operazione da eseguire e premi invio...";
  scelta = standard_input::read_char();
  scelta = maiuscola(scelta);
}

}  // namespace dadi
