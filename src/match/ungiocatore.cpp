/*
 * Plays a match of one person against the computer, staking only the person's credit. The
 * computer's dice and total use the second player's globals, giocatore2 and ris2, while its side
 * has no name, bet or credit here. The name and starting credit are set once, and sets then repeat
 * while p asks for another.
 */
#include <iostream>

#include "console/console.hpp"
#include "match/comune.hpp"
#include "shell/schermate.hpp"
#include "shell/stato.hpp"

namespace dadi {
namespace {

void riga_credito() { std::cout << "\n\n\t\t\tCredito " << nome1 << " = " << credito1; }

void lancio(std::int32_t indice) {
  intestazione_lancio(indice);
  std::cout << "\n\n\t\t\t      Credito " << nome1 << " = " << credito1;
  std::cout << "\n\n\t\tPunteggio " << nome1 << " = " << ris1 << " -- Punteggio Computer = "
            << ris2;

  const std::int32_t valore_giocatore = lancia_dado(indice, giocatore1, ris1);
  std::cout << "\n\n\n Lancia il dado " << nome1 << "  ";
  console::read_key();
  mostra_lancio(valore_giocatore, ris1);

  // The computer throws at once: no key press before its value.
  const std::int32_t valore_computer = lancia_dado(indice, giocatore2, ris2);
  std::cout << "\n\n\n Lancia il dado computer ";
  mostra_lancio(valore_computer, ris2);

  console::read_key();
}

// Only a strictly higher total wins the bet; a draw costs it like a loss.
void regola_e_annuncia() {
  // With a credit of 100 and a bet of 30, a win leaves 130, and a loss or a draw leaves 70.
  if (ris1 > ris2) {
    credito1 += puntata1;
    std::cout << "\n\n Il vincitore e' " << nome1;
  } else if (ris1 < ris2) {
    credito1 -= puntata1;
    std::cout << "\n\n Il vincitore e' il computer";
  } else {
    credito1 -= puntata1;
    std::cout << "\n\n Parita'";
  }
}

void gioca_set() {
  console::clear_screen();
  riga_credito();
  chiedi_puntata("\n\n\n\t ", nome1, puntata1, credito1);
  // The counter is the global i, so nothing called during a throw may change it.
  for (i = 0; i < lanci_per_set; ++i) lancio(i);
  regola_e_annuncia();
  riga_credito();
  decisione_fine_set(credito_esaurito(credito1));
}

}  // namespace

void ungiocatore() {
  console::clear_screen();
  std::cout << "\n\n\tPartita contro il Computer \n\n";
  std::cout << "\n\tGiocatore 1 inserisci il tuo nome = ";
  leggi_primo_nome();
  credito1 = credito_iniziale;
  do {
    gioca_set();
  } while (p == valore_per_continuare);
}

}  // namespace dadi
