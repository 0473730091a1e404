#include "console/screen/shown_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/virtual_terminal.hpp"

namespace {

const XtermMoves xterm;

const std::string bet_screen =
    "\n\n\t\t\tCredito Mario = 100\n\n\n\t Mario fai la tua puntata = ";

TEST(ShownScreen, ANewWidthLaysTheWholeScreenOutAnew) {
  ShownScreen shown(xterm);
  EXPECT_EQ(shown.write(bet_screen, 80, 24), bet_screen);
  VirtualTerminal phone(21, 10);
  phone.write(shown.painted_again(21, 10));
  EXPECT_EQ(phone.shown_rows(), (std::vector<std::string>{"", "", " Credito Mario = 100", "", "",
                                                      "Mario fai la tua", "puntata ="}));
  EXPECT_EQ(shown.cursor_row(), "puntata = ");
  EXPECT_EQ(shown.cursor_window_row(21, 10), phone.cursor_row());
  // And back: the rows as the game wrote them.
  EXPECT_EQ(shown.painted_again(80, 24), bet_screen);
}

// The typed line ends its row, laid out again where the terminal wrapped it
// (no word cut): what follows counts from the next row, and a new layout
// keeps the line after its prompt.
TEST(ShownScreen, ALineTypedGoesOnItsPromptsRow) {
  ShownScreen shown(xterm);
  VirtualTerminal window(21, 12);
  window.write(shown.write("\n\tGiocatore 1 inserisci il tuo nome = ", 21, 12));
  EXPECT_EQ(shown.cursor_row(), "il tuo nome = ");
  const std::string typed = "Massimiliano Rossi";  // wraps past the window's edge
  window.write(typed + "\n");
  EXPECT_EQ(window.shown_rows(), (std::vector<std::string>{"", "Giocatore 1 inserisci", "il tuo nome = Massimi",
                                                       "liano Rossi"}));
  window.write(shown.line_ended(typed, false, 21, 12).bytes);
  EXPECT_EQ(window.shown_rows(), (std::vector<std::string>{"", "Giocatore 1 inserisci", "il tuo",
                                                       "nome = Massimiliano", "Rossi"}));
  window.write(shown.write("\n\tGiocatore 2 inserisci il tuo nome = ", 21, 12));
  EXPECT_EQ(shown.cursor_window_row(21, 12), window.cursor_row());
  EXPECT_EQ(window.shown_rows().back(), "il tuo nome =");

  VirtualTerminal wider(40, 12);
  wider.write(shown.painted_again(40, 12));
  // The name stays beside its "=".
  EXPECT_EQ(wider.shown_rows(), (std::vector<std::string>{"", "Giocatore 1 inserisci il tuo",
                                                      "nome = Massimiliano Rossi", "",
                                                      "Giocatore 2 inserisci il tuo nome ="}));
  EXPECT_EQ(shown.cursor_window_row(40, 12), wider.cursor_row());
}

// The window's row follows every layout the game's screens take, at every
// width: where the cursor is, the line typed next starts.
TEST(ShownScreen, TheCursorsRowIsTheWindowsAtEveryWidth) {
  const std::vector<std::string> pieces = {
      "\n\t\t\t\t   Partita\n\n ", "\t\t\t\tLancio numero 1",
      "\n\n\t\t\t      Credito Mario Rossi = 100",
      "\n\n\t\tPunteggio Mario Rossi = 0 -- Punteggio Computer = 0",
      "\n\n\n Lancia il dado Mario Rossi  ", "4", "\n\n Punteggio totale = ", "4",
      "\n\n\n Lancia il dado computer ", "6", "\n\n Punteggio totale = ", "6",
      "\n\n\tDigitare 1 e premere invio per continuare la partita, 2 per terminare."};
  for (std::size_t width = 8; width <= 80; ++width) {
    SCOPED_TRACE(width);
    ShownScreen shown(xterm);
    VirtualTerminal window(width, 40);
    for (const std::string& piece : pieces) {
      window.write(shown.write(piece, width, 40));
      EXPECT_EQ(shown.cursor_window_row(width, 40), window.cursor_row());
    }
    for (const std::string& row : window.shown_rows()) EXPECT_LE(row.size(), width);
  }
}

TEST(ShownScreen, RowsScrolledPastTheTopLeaveTheCursorOnTheBottomRow) {
  ShownScreen shown(xterm);
  shown.write(bet_screen + " \n\n\t Non si fa credito a nessuno!!!\n\n" + bet_screen, 21, 6);
  EXPECT_EQ(shown.cursor_window_row(21, 6), 5U);
}

TEST(ShownScreen, AClearForgetsTheScreen) {
  ShownScreen shown(xterm);
  shown.write(bet_screen, 21, 10);
  shown.clear();
  EXPECT_EQ(shown.cursor_row(), "");
  EXPECT_EQ(shown.cursor_window_row(21, 10), 0U);
  EXPECT_EQ(shown.painted_again(21, 10), "");
}

}  // namespace
