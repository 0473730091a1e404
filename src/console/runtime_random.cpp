/*
 * Wraps the C library's generator, whose hidden state both functions share.
 */
#include <cstdlib>
#include <ctime>

#include "console/console.hpp"

namespace console {

void seed_from_clock() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int random_number() { return std::rand(); }

}  // namespace console
