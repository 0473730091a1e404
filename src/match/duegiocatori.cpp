/*
 * Plays a match between two people at one keyboard. The names and starting credits are set once,
 * then sets repeat while p holds the value for continuing. A set takes both bets, makes its
 * throws, settles the credits and hands over to decisione_fine_set; all of this passes through the
 * globals of stato.hpp.
 */
#include <iostream>

#include "console/console.hpp"
#include "console/input/standard_input.hpp"
#include "match/comune.hpp"
#include "shell/schermate.hpp"
#include "shell/stato.hpp"

namespace dadi {
namespace {

void riga_crediti() {
  std::cout << "\n\n\t\tCredito " << nome1 << " = " << credito1 << " -- Credito " << nome2
            << " = " << credito2;
}

void lancio(std::int32_t indice) {
  intestazione_lancio(indice);
  riga_crediti();
  std::cout << "\n\n\t\tPunteggio " << nome1 << " = " << ris1 << " -- Punteggio " << nome2
            << " = " << ris2;

  // The value is drawn before the prompt appears, so the key press reveals it and cannot influence
  // it.
  const std::int32_t valore1 = lancia_dado(indice, giocatore1, ris1);
  std::cout << "\n\n\n Lancia il dado " << nome1 << "  ";
  console::read_key();
  mostra_lancio(valore1, ris1);

  const std::int32_t valore2 = lancia_dado(indice, giocatore2, ris2);
  std::cout << "\n\n\n Lancia il dado " << nome2 << "  ";
  console::read_key();
  mostra_lancio(valore2, ris2);

  console::read_key();
}

// Each credit moves by its own player's bet; a draw costs both their bets.
void regola_e_annuncia() {
  // At 17 to 15 with bets of 30 and 20, credits of 100 become 130 and 80. A winner's negative bet
  // lowers the credit: -10 leaves 90.
  if (ris1 > ris2) {
    credito1 += puntata1;
    credito2 -= puntata2;
    std::cout << "\n\n Il vincitore e' " << nome1;
  } else if (ris1 < ris2) {
    credito1 -= puntata1;
    credito2 += puntata2;
    std::cout << "\n\n Il vincitore e' " << nome2;
  } else {
    credito1 -= puntata1;
    credito2 -= puntata2;
    std::cout << "\n\n Parita'";
  }
}

void gioca_set() {
  console::clear_screen();
  riga_crediti();
  chiedi_puntata("\n\n\n\t ", nome1, puntata1, credito1);
  chiedi_puntata("\n\n\t ", nome2, puntata2, credito2);
  for (i = 0; i < lanci_per_set; ++i) lancio(i);
  regola_e_annuncia();
  riga_crediti();
  decisione_fine_set(credito_esaurito(credito1) || credito_esaurito(credito2));
}

}  // namespace

void duegiocatori() {
  console::clear_screen();
  std::cout << "\n\n\tPartita a due giocatori \n\n";
  std::cout << "\n\tGiocatore 1 inserisci il tuo nome = ";
  // The rest of the menu line is still unread here, unlike before the second name.
  leggi_primo_nome();
  std::cout << "\n\tGiocatore 2 inserisci il tuo nome = ";
  standard_input::read_line(nome2);
  credito1 = credito_iniziale;
  credito2 = credito_iniziale;
  do {
    gioca_set();
  } while (p == valore_per_continuare);
}

}  // namespace dadi
