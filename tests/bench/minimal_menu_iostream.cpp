// The baseline for memory: a minimal C++ program that writes the menu with iostreams.
#include <iostream>

int main() {
  std::cout << "\n\t\t\t Gioco dei Dadi\n\n"
            << "\t\t\tMenu' principale\n\n"
            << "\n\n\t - I - Informazioni sul gioco"
            << "\n\n\t - P - Gioca contro computer"
            << "\n\n\t - G - Due giocatori"
            << "\n\n\t - E - Esci"
            << "\n\n\n\tScegli l'operazione da eseguire e premi invio...";
}
