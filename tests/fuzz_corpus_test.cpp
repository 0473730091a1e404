#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"

namespace {

// Every input the fuzzer starts from, and every one it found worth keeping
// here, plays through to a clean end.
TEST(FuzzCorpus, EveryInputPlaysToACleanEnd) {
  std::size_t played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DADI_FUZZ_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    const GameRun run = play_fuzz_input(bytes.data(), bytes.size());
    EXPECT_TRUE(run.ended) << entry.path();
    EXPECT_EQ(run.exit_status, 0) << entry.path();
    ++played;
  }
  EXPECT_GE(played, 10U);
}

}  // namespace
