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

// One throw screen of the two-player match, from the scores before it.
inline std::string two_player_throw(int number, const Side& a, const Side& b, int score_a,
                                    int score_b, int value_a, int value_b) {
  return throw_heading(number) + two_player_credits(a, b) + "\n\n\t\tPunteggio " + a.name +
         " = " + n(score_a) + " -- Punteggio " + b.name + " = " + n(score_b) +
         "\n\n\n Lancia il dado " + a.name + "  [KEY]" + shown(value_a, score_a + value_a) +
         "\n\n\n Lancia il dado " + b.name + "  [KEY]" + shown(value_b, score_b + value_b) +
         "[KEY]";
}

inline std::string computer_credit(const Side& a) {
  return "\n\n\t\t\tCredito " + a.name + " = " + n(a.credit);
}

// One throw screen of the match against the computer.
inline std::string computer_throw(int number, const Side& a, int score_a, int score_c,
                                  int value_a, int value_c) {
  return throw_heading(number) + "\n\n\t\t\t      Credito " + a.name + " = " + n(a.credit) +
         "\n\n\t\tPunteggio " + a.name + " = " + n(score_a) +
         " -- Punteggio Computer = " + n(score_c) + "\n\n\n Lancia il dado " + a.name +
         "  [KEY]" + shown(value_a, score_a + value_a) + "\n\n\n Lancia il dado computer " +
         shown(value_c, score_c + value_c) + "[KEY]";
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
