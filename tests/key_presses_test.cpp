/*
 * Counts how many presses KeyPresses sees in a run of keys, given one code point at a time. The
 * answer for a key can depend on those before it, so the order within a case matters.
 */
#include "console/text/key_presses.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace {

// Keys as they come, one code point each ("" for a key that is no
// character), and the presses a person made with them.
struct PressCase {
  const char* name;
  std::vector<std::string> keys;
  // Only the total is checked, not which of the keys were counted as new.
  int presses;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class Presses : public testing::TestWithParam<PressCase> {};

TEST_P(Presses, OneCharacterIsOnePress) {
  // A fresh counter for each case, so that no key of one case can join a character of another.
  KeyPresses counter;
  int presses = 0;
  for (const std::string& key : GetParam().keys) presses += counter.is_new_press(key) ? 1 : 0;
  EXPECT_EQ(presses, GetParam().presses);
}

const std::string regional_i = "\xf0\x9f\x87\xae";
const std::string regional_t = "\xf0\x9f\x87\xb9";
const std::string woman = "\xf0\x9f\x91\xa9";
// U+200D, the zero width joiner, which makes one emoji of those on either side.
const std::string joiner = "\xe2\x80\x8d";

// Regional indicators pair up: four in a row are two flags, not one long character. An empty key
// or a broken byte parts a mark from its letter, so "e", "", accent makes three presses where "e",
// accent makes one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Presses,
    testing::Values(
        PressCase{"TwoLetters", {"a", "b"}, 2},
        PressCase{"LetterAndCombiningAccent", {"e", "\xcc\x81"}, 1},
        PressCase{"SameAccentedLetterTwice", {"\xc3\xa9", "\xc3\xa9"}, 2},
        PressCase{"Flag", {regional_i, regional_t}, 1},
        PressCase{"TwoFlags", {regional_i, regional_t, regional_i, regional_t}, 2},
        PressCase{"ThumbWithSkinTone", {"\xf0\x9f\x91\x8d", "\xf0\x9f\x8f\xbd"}, 1},
        PressCase{"HeartWithItsSelector", {"\xe2\x9d\xa4", "\xef\xb8\x8f"}, 1},
        PressCase{"JoinedFamily", {woman, joiner, woman, joiner, "\xf0\x9f\x91\xa7"}, 1},
        PressCase{"HangulJamo", {"\xe1\x84\x92", "\xe1\x85\xa1", "\xe1\x86\xab"}, 1},
        // After another key, a mark joins nothing that was pressed.
        PressCase{"MarkAfterEnterIsAPressOfItsOwn", {"e", "", "\xcc\x81"}, 3},
        PressCase{"ArrowsAreEachAPress", {"", ""}, 2},
        PressCase{"ByteThatIsNoUtf8StandsAlone", {"a", "\xff", "\xcc\x81"}, 3}),
    case_name);

}  // namespace
