#include "match/comune.hpp"

#include <algorithm>
#include <iostream>
#include <limits>
#include <string>

#include "console/console.hpp"
#include "console/input/standard_input.hpp"

namespace dadi {
namespace {

constexpr std::int32_t valore_per_terminare = 2;

// A settlement moves a credit by the bet either way; both results must stay
// representable, or the sum would overflow.
bool regolabile(std::int32_t credito, std::int32_t puntata) {
  const std::int64_t vinto = std::int64_t{credito} + puntata;
  const std::int64_t perso = std::int64_t{credito} - puntata;
  constexpr std::int64_t minimo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t massimo = std::numeric_limits<std::int32_t>::max();
  return vinto >= minimo && vinto <= massimo && perso >= minimo && perso <= massimo;
}

void chiedi_se_continuare() {
  for (;;) {
    std::cout << "\n\n\tDigitare 1 e premere invio per continuare la partita, 2 per terminare.";
    // Only a number decides: a stray word left on the bet's line must not end
    // the match in the player's place.
    if (standard_input::read_int(p, console::Answer::continue_choice)) return;
    std::cout << " \n\n\t Risposta non valida: digitare il numero 1 oppure 2.";
  }
}

}  // namespace

bool credito_esaurito(std::int32_t credito) {
  // The smallest move a bet can make is the credit's own size when it is
  // negative (or none at all): if even that leaves the range, no bet can.
  return credito == 0 || !regolabile(credito, std::min(credito, std::int32_t{0}));
}

void leggi_primo_nome() {
  standard_input::discard_char();
  standard_input::read_line(nome1);
}

std::int32_t lancia_dado(std::int32_t indice, std::int32_t (&valori)[lanci_per_set],
                         std::int32_t& punteggio) {
  const std::int32_t valore = console::random_number() % 6 + 1;
  valori[indice] = valore;
  punteggio += valore;
  return valore;
}

void chiedi_puntata(const char* apertura, const char* nome, std::int32_t& puntata,
                    std::int32_t credito) {
  for (;;) {
    std::cout << apertura << nome << " fai la tua puntata = ";
    // A bet takes the cells of the credit it cannot exceed, and a minus sign's.
    if (!standard_input::read_int(puntata, console::Answer::bet, std::to_string(credito).size() + 1)) {
      std::cout << " \n\n\t La puntata deve essere un numero intero.\n\n";
    } else if (puntata > credito) {
      std::cout << " \n\n\t Non si fa credito a nessuno!!!\n\n";
    } else if (!regolabile(credito, puntata)) {
      std::cout << " \n\n\t Puntata fuori dai limiti consentiti.\n\n";
    } else {
      return;
    }
  }
}

void intestazione_lancio(std::int32_t indice) {
  console::clear_screen();
  std::cout << "\n\t\t\t\t   Partita\n\n ";
  std::cout << "\t\t\t\tLancio numero " << indice + 1;
}

void mostra_lancio(std::int32_t valore, std::int32_t punteggio) {
  console::wait_ms(attesa_ms);
  std::cout << valore;
  std::cout << "\n\n Punteggio totale = ";
  console::wait_ms(attesa_ms);
  std::cout << punteggio;
}

void decisione_fine_set(bool credito_esaurito) {
  if (credito_esaurito) {
    std::cout << "\n\n\tPartita terminata...";
    p = valore_per_terminare;
    console::read_key();
  } else {
    chiedi_se_continuare();
  }
  ris1 = 0;
  ris2 = 0;
}

}  // namespace dadi
