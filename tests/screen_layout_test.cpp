#include "console/screen/screen_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/virtual_terminal.hpp"

namespace {

const XtermMoves xterm;

TEST(ScreenLayout, RowsThatFitPassByteForByte) {
  ScreenLayout layout(xterm);
  const std::string menu =
      "\n\t\t\t Gioco dei Dadi\n\n\t\t\tMenu' principale\n\n\n\n\t - I - Informazioni sul gioco"
      "\n\n\n\tScegli l'operazione da eseguire e premi invio...";
  EXPECT_EQ(layout.write(menu, 80), menu);
  EXPECT_EQ(layout.shown_row(), "\tScegli l'operazione da eseguire e premi invio...");
}

TEST(ScreenLayout, ACreditRowKeepsItsValueOnANarrowScreen) {
  ScreenLayout layout(xterm);
  VirtualTerminal screen(16, 10);
  screen.write(layout.write("\n\n\t\t\tCredito Mario = 100\n", 16));
  EXPECT_EQ(screen.shown_rows(), (std::vector<std::string>{"", "", "Credito", "Mario = 100"}));
}

// The die's value comes after a wait: its name goes with it to the next
// row, and nothing of the old row stays.
TEST(ScreenLayout, ALateValueTakesItsNameAlong) {
  ScreenLayout layout(xterm);
  VirtualTerminal screen(21, 10);
  screen.write(layout.write("\n\n\n Lancia il dado Mario  ", 21));
  EXPECT_EQ(screen.shown_rows().back(), "Lancia il dado Mario");
  screen.write(layout.write("4", 21));
  screen.write(layout.write("\n\n Punteggio totale = ", 21));
  screen.write(layout.write("4", 21));
  // The total's row fits as it is.
  EXPECT_EQ(screen.shown_rows(), (std::vector<std::string>{"", "", "", "Lancia il dado", "Mario  4", "",
                                                       " Punteggio totale = 4"}));
  EXPECT_EQ(layout.shown_row(), " Punteggio totale = 4");
}

// A prompt wider than the window: the line typed starts after its last row.
TEST(ScreenLayout, APromptsLastRowIsWhereTheLineStarts) {
  ScreenLayout layout(xterm);
  VirtualTerminal screen(21, 10);
  screen.write(layout.write("\n\tGiocatore 1 inserisci il tuo nome = ", 21));
  EXPECT_EQ(layout.shown_row(), "il tuo nome = ");
  EXPECT_EQ(screen.cursor_column(), 14U);
}

TEST(ScreenLayout, ANewScreenStartsAfresh) {
  ScreenLayout layout(xterm);
  layout.write("\t\t\t\tLancio numero ", 10);
  layout.clear();
  EXPECT_EQ(layout.write("1", 10), "1");
}

}  // namespace
