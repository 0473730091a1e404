/*
 * Runs the program as an endless round of menu, choice and screen, seeding and setting the colours
 * again before each menu.
 */
#include <iostream>

#include "console/console.hpp"
#include "shell/schermate.hpp"
#include "shell/stato.hpp"

namespace dadi {
namespace {

void scelta_non_consentita() {
  console::clear_screen();
  std::cout << "\nScelta non consentita.\n\n";
  console::pause();
}

}  // namespace

void ciclo_principale() {
  for (;;) {
    console::seed_from_clock();
    console::set_game_colours();
    menu();
    switch (scelta) {
      case 'G':
        duegiocatori();
        break;
      case 'E':
        fine();
        // This call must not return: with no break here, control would run on into the guide.
        console::end_process(0);
      case 'I':
        informazione();
        break;
      case 'P':
        ungiocatore();
        break;
      default:
        scelta_non_consentita();
        break;
    }
  }
}

}  // namespace dadi
