#pragma once

#include <cstddef>
#include <cstdint>

// The whole memory of the game: every function reads and writes these by name.
// All are zero when the process starts; a match sets what it needs and leaves
// its last values behind when it returns.
namespace dadi {

inline constexpr std::int32_t lanci_per_set = 5;  // the type of `i`, which counts them
inline constexpr std::size_t lunghezza_nome = 20;  // 19 characters and the terminating zero

extern std::int32_t giocatore1[lanci_per_set];
extern std::int32_t giocatore2[lanci_per_set];
extern std::int32_t puntata1;
extern std::int32_t puntata2;
extern char nome1[lunghezza_nome];
extern char nome2[lunghezza_nome];
extern char scelta;
extern std::int32_t i;
extern std::int32_t ris1;
extern std::int32_t ris2;
extern std::int32_t credito1;
extern std::int32_t credito2;
extern std::int32_t p;

}  // namespace dadi
