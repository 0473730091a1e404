/*
 * Gives the shared variables their single definition, so the menu and both matches work on the
 * same objects.
 */
#include "shell/stato.hpp"

namespace dadi {

std::int32_t giocatore1[lanci_per_set];
std::int32_t giocatore2[lanci_per_set];
std::int32_t puntata1;
std::int32_t puntata2;
char nome1[lunghezza_nome];
char nome2[lunghezza_nome];
char scelta;
std::int32_t i;
std::int32_t ris1;
std::int32_t ris2;
std::int32_t credito1;
std::int32_t credito2;
std::int32_t p;

}  // namespace dadi
