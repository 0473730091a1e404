/* The baseline for start-up: writes the main menu's bytes and exits. */
#include <unistd.h>

static const char menu[] =
    "\n\t\t\t Gioco dei Dadi\n\n"
    "\t\t\tMenu' principale\n\n"
    "\n\n\t - I - Informazioni sul gioco"
    "\n\n\t - P - Gioca contro computer"
    "\n\n\t - G - Due giocatori"
    "\n\n\t - E - Esci"
    "\n\n\n\tScegli l'operazione da eseguire e premi invio...";

int main(void) {
  return write(STDOUT_FILENO, menu, sizeof menu - 1) == (ssize_t)(sizeof menu - 1) ? 0 : 1;
}
