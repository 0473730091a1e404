#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Plays every input of a fuzz target's kept corpus (tests/fuzz/corpus/NAME)
// through `check`, which says what was wrong with one, or nothing: what the
// fuzzer found once is tried on every run of the suite.
template <typename Check>
void replay_corpus(const std::string& name, Check check) {
  std::size_t played = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(DADI_FUZZ_CORPUS) / name)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    EXPECT_EQ(check(bytes.data(), bytes.size()), "") << entry.path();
    ++played;
  }
  EXPECT_GE(played, 4U) << "the corpus of " << name << " is missing";
}
