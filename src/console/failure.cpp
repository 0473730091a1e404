#include "console/failure.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace console {
namespace {

int output_error = 0;  // why the output last failed; 0 until it does

// The causes a player may meet, in the game's own language; any other is
// named as the system names it.
const char* reason(int error) {
  switch (error) {
    case ENOSPC: return "spazio esaurito sul dispositivo";
#ifdef EDQUOT
    case EDQUOT: return "quota del disco superata";
#endif
    case EFBIG: return "file troppo grande";
    case EIO: return "errore di ingresso/uscita";
    case EISDIR: return "e' una directory";
    case EBADF: return "descrittore non valido";
    case EPIPE: return "nessuno legge piu' dall'altra parte";
    case EACCES:
    case EPERM: return "permesso negato";
    case ENOMEM: return "memoria insufficiente";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case ENXIO:
    case ENODEV: return "dispositivo inesistente";
    case EINVAL: return "argomento non valido";
    default: return std::strerror(error);
  }
}

}  // namespace

std::size_t failure_message(char* into, std::size_t size, const char* what, int error) {
  if (size == 0) return 0;
  const int length = error == 0 ? std::snprintf(into, size, "dadi: %s\n", what)
                                : std::snprintf(into, size, "dadi: %s: %s\n", what, reason(error));
  if (length < 0) return 0;
  // Cut short, it still ends its line.
  if (static_cast<std::size_t>(length) >= size) {
    into[size - 1] = '\n';
    return size;
  }
  return static_cast<std::size_t>(length);
}

void note_output_error(int error) { output_error = error; }

void flush_before_failure() {
  static bool flushing = false;
  if (flushing) return;
  flushing = true;
  std::cout.flush();
}

void flush_game_output() {
  std::cout.flush();
  // A stream buffer of the C runtime's says nothing: its errno is all there is.
  if (!std::cout) end_on_failure(output_lost, output_error != 0 ? output_error : errno);
}

}  // namespace console
