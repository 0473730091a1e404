#pragma once

#include <string>

// The match screens a player sees, as the tests expect them, with the
// scripted console's markers where the console operations fall.
namespace match_screens {

struct Side {
  std::string name;
  int credit;
};

inline std::string n(int value) { return std::to_string(value); }

inline std::string two_player_credits(const Side& a, const Side& b) {
  return "\n\n\t\tCredito " + a.name + " = " + n(a.credit) + " -- Credito " + b.name + " = " +
         n(b.credit);
}

inline std::string throw_heading(int number) {
  return "[CLS]\n\t\t\t\t   Partita\n\n \t\t\t\tLancio numero " + n(number);
}

// A side's value and new total after its throw prompt (and key, for a person).
inline std::string shown(int value, int total) {
  return "[WAIT 1500]" + n(value) + "\n\n Punteggio totale = [WAIT 1500]" + n(total);
}

// One throw: its number (1 to 5); the scores before it and the values thrown,
// the first side's then the other's.
struct ThrowScreen {
  int number;
  int scores[2];
  int values[2];
};

// One throw screen of the two-player match.
inline std::string two_player_throw(const Side& a, const Side& b, const ThrowScreen& t) {
  return throw_heading(t.number) + two_player_credits(a, b) + "\n\n\t\tPunteggio " + a.name +
         " = " + n(t.scores[0]) + " -- Punteggio " + b.name + " = " + n(t.scores[1]) +
         "\n\n\n Lancia il dado " + a.name + "  [KEY]" +
         shown(t.values[0], t.scores[0] + t.values[0]) + "\n\n\n Lancia il dado " + b.name +
         "  [KEY]" + shown(t.values[1], t.scores[1] + t.values[1]) + "[KEY]";
}

inline std::string computer_credit(const Side& a) {
  return "\n\n\t\t\tCredito " + a.name + " = " + n(a.credit);
}

// One throw screen of the match against the computer: the player's side first.
inline std::string computer_throw(const Side& a, const ThrowScreen& t) {
  return throw_heading(t.number) + "\n\n\t\t\t      Credito " + a.name + " = " + n(a.credit) +
         "\n\n\t\tPunteggio " + a.name + " = " + n(t.scores[0]) +
         " -- Punteggio Computer = " + n(t.scores[1]) + "\n\n\n Lancia il dado " + a.name +
         "  [KEY]" + shown(t.values[0], t.scores[0] + t.values[0]) +
         "\n\n\n Lancia il dado computer " + shown(t.values[1], t.scores[1] + t.values[1]) +
         "[KEY]";
}

inline const std::string continue_prompt =
    "\n\n\tDigitare 1 e premere invio per continuare la partita, 2 per terminare.";
inline const std::string not_an_answer =
    " \n\n\t Risposta non valida: digitare il numero 1 oppure 2.";
inline const std::string match_over = "\n\n\tPartita terminata...[KEY]";
inline const std::string refusal = " \n\n\t Non si fa credito a nessuno!!!\n\n";
inline const std::string not_a_number = " \n\n\t La puntata deve essere un numero intero.\n\n";
inline const std::string out_of_limits = " \n\n\t Puntata fuori dai limiti consentiti.\n\n";

}  // namespace match_screens
