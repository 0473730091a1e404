#pragma once

#include <cstdint>

#include "shell/stato.hpp"

// What the two matches do alike. Each screen's own texts stay with its match.
namespace dadi {

inline constexpr std::int32_t credito_iniziale = 100;
inline constexpr int attesa_ms = 1500;
// The continue answer that plays another set; any other number ends the match.
inline constexpr std::int32_t valore_per_continuare = 1;

// Whether a credit ends the match: spent (exactly 0), or so far below zero
// that no bet could be settled within the range of a credit.
bool credito_esaurito(std::int32_t credito);

// Reads the name of player 1 after dropping the character the menu left.
void leggi_primo_nome();

// Draws the die value of throw `indice` (0 to 4) for one side: stored, added
// to its score, and returned, before the side's throw prompt is written.
std::int32_t lancia_dado(std::int32_t indice, std::int32_t (&valori)[lanci_per_set],
                         std::int32_t& punteggio);

// Writes the bet prompt (`apertura`, the name, the question) and reads the bet
// until it is a whole number that the credit covers and that the settlement
// can carry without leaving the range of a credit.
void chiedi_puntata(const char* apertura, const char* nome, std::int32_t& puntata,
                    std::int32_t credito);

// Clears the screen and writes the heading of throw `indice` (0 to 4), which
// shows its number, 1 to 5.
void intestazione_lancio(std::int32_t indice);

// After a side's throw prompt: its value, then its new total, each shown after
// a wait.
void mostra_lancio(std::int32_t valore, std::int32_t punteggio);

// The end of a set: ends the match when a credit is spent, otherwise asks
// whether to go on until the answer is a number; then zeroes both scores for
// the next set.
void decisione_fine_set(bool credito_esaurito);

}  // namespace dadi
