#include "console/screen/screen_memory.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_name.hpp"

namespace {

// What a repaint keeps of a screen: its last rows, within the budget, never
// starting inside a character.
struct TrimCase {
  const char* name;
  std::string text;
  std::size_t rows;
  std::string kept;
};

void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }

class Trim : public testing::TestWithParam<TrimCase> {};

TEST_P(Trim, KeepsWhatTheWindowStillShows) {
  ScreenMemory memory;
  memory.clear();
  memory.add(GetParam().text.data(), GetParam().text.size(), GetParam().rows);
  memory.trim(GetParam().rows);
  EXPECT_EQ(memory.text(), GetParam().kept);
}

const std::string over_budget(ScreenMemory::budget + 10, 'x');

INSTANTIATE_TEST_SUITE_P(
    Screen, Trim,
    testing::Values(
        TrimCase{"FewerLinesThanRowsStayWhole", "a\nb\nc", 5, "a\nb\nc"},
        TrimCase{"OnlyTheLastRowsStay", "a\nb\nc\nd", 2, "\nc\nd"},
        TrimCase{"OneRow", "a\nb\nc", 1, "\nc"},
        TrimCase{"ALongLineIsCutToTheBudget", over_budget, 24,
                 std::string(ScreenMemory::budget, 'x')},
        // The budget's cut falls on the è's second byte: the è goes whole.
        TrimCase{"TheCutNeverStartsInsideACharacter",
                 "\xc3\xa8" + std::string(ScreenMemory::budget - 1, 'x'), 24,
                 std::string(ScreenMemory::budget - 1, 'x')}),
    case_name);

TEST(ScreenMemory, GrowsNoFurtherThanTheBudgetWhateverIsWritten) {
  ScreenMemory memory;
  memory.clear();
  const std::string line(1000, 'x');
  for (int written = 0; written < 1000; ++written) memory.add(line.data(), line.size(), 2000);
  EXPECT_LE(memory.text().size(), ScreenMemory::budget + 4096 + line.size());
}

}  // namespace
