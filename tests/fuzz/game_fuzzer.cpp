#include <cstdlib>

#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const GameRun run = play_fuzz_input(data, size);
  // Every input ends, and it ends through the process end with status 0.
  if (!run.ended || run.exit_status != 0) std::abort();
  return 0;
}
