#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/corpus_replay.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/input_reads_oracle.hpp"
#include "fuzz/layout_oracle.hpp"

namespace {

// Every input the game's fuzzer starts from, and every one it found worth
// keeping, plays through to a clean end.
TEST(FuzzCorpus, EveryGameInputPlaysToACleanEnd) {
  replay_corpus("game", [](const std::uint8_t* data, std::size_t size) -> std::string {
    const GameRun run = play_fuzz_input(data, size);
    if (!run.ended) return "the game did not end";
    if (run.exit_status != 0) return "ended with status " + std::to_string(run.exit_status);
    return {};
  });
}

TEST(FuzzCorpus, EveryLayoutInputHoldsTheLayoutsRules) { replay_corpus("layout", check_layout); }

TEST(FuzzCorpus, EveryInputReadsTheSameInAnyChunks) {
  replay_corpus("input_reads", check_input_reads);
}

}  // namespace
