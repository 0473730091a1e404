#pragma once

#include <string>

// The shell's screens as a player sees them, with the scripted console's
// markers where the console operations fall.
namespace screens {

// One pass of the main loop up to the choice: seeding, colours, the menu.
inline const std::string menu =
    "[SEED][COLOR 79][CLS]"
    "\n\t\t\t Gioco dei Dadi\n\n"
    "\t\t\tMenu' principale\n\n"
    "\n\n\t - I - Informazioni sul gioco"
    "\n\n\t - P - Gioca contro computer"
    "\n\n\t - G - Due giocatori"
    "\n\n\t - E - Esci"
    "\n\n\n\tScegli l'operazione da eseguire e premi invio...";

inline const std::string guide =
    "[CLS]"
    "\n\n\t\tGuida al gioco\n\n"
    "\n\t Questo gioco simula il lancio dei dadi,\n\n\t si puo' giocare contro il computer\n"
    "\n\t o contro un amico.\n"
    "\n\t Vince chi totalizzare il maggior numero di punti possibili.\n"
    "\n\t I punti vengono visualizzati nel credito disponibile.\n\n\n\t"
    "[PAUSE]";

inline const std::string invalid_choice = "[CLS]\nScelta non consentita.\n\n[PAUSE]";

inline const std::string farewell =
    "[CLS]"
    "\n\n\t\tFine del programma\n\n\n\n"
    "\n\n\n\tGrazie per aver giocato a Gioco dei Dadi. Arrivederci!\n\n\n\n"
    "[PAUSE]";

}  // namespace screens
