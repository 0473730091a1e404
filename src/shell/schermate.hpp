#pragma once

// The screens of the program shell and the two matches the menu starts.
namespace dadi {

void ciclo_principale();  // the main loop: returns only by ending the process
void menu();              // draws the main menu, leaves the choice in `scelta`
void informazione();      // the game guide
void fine();              // the farewell screen
void duegiocatori();      // a match between two players
void ungiocatore();       // a match against the computer

}  // namespace dadi
