#include <gtest/gtest.h>

#include <string>

#include "shell/stato.hpp"
#include "support/case_name.hpp"
#include "support/game_run.hpp"
#include "support/screens.hpp"

namespace {

using screens::farewell;
using screens::guide;
using screens::menu;
using screens::invalid_choice;

TEST(MainLoop, FarewellEndsTheProcessWithStatusZero) {
  const GameRun run = play("e\n");
  EXPECT_EQ(run.transcript, menu + farewell);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(dadi::scelta, 'E');
}

TEST(MainLoop, GuideThenMenuAgain) {
  EXPECT_EQ(play("i\nE\n").transcript, menu + guide + menu + farewell);
}

TEST(MainLoop, InvalidChoiceAnswersAndPauses) {
  EXPECT_EQ(play("x\ne\n").transcript, menu + invalid_choice + menu + farewell);
}

struct ChoiceCase {
  const char* name;
  std::string input;
  std::string expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }


class MenuChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoice, IsReadAsAPlayerTypesIt) {
  const GameRun run = play(GetParam().input);
  EXPECT_EQ(run.transcript, GetParam().expected);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, MenuChoice,
    testing::Values(
        ChoiceCase{"UpperCaseI", "I\ne\n", menu + guide + menu + farewell},
        ChoiceCase{"UpperCaseE", "E\n", menu + farewell},
        ChoiceCase{"EmptyLinesAndBlanksAreSkipped", "\n\n \t \r\n\v\f   i\ne\n",
                   menu + guide + menu + farewell},
        ChoiceCase{"TwoLettersOnALineAreTwoChoices", "ix\ne\n",
                   menu + guide + menu + invalid_choice + menu + farewell},
        ChoiceCase{"DoubleIShowsTheGuideTwice", "ii\ne\n",
                   menu + guide + menu + guide + menu + farewell},
        ChoiceCase{"DigitIsInvalid", "7\ne\n", menu + invalid_choice + menu + farewell},
        ChoiceCase{"SignIsInvalid", "+\ne\n", menu + invalid_choice + menu + farewell},
        ChoiceCase{"OtherLetterIsInvalid", "z\ne\n", menu + invalid_choice + menu + farewell},
        ChoiceCase{"ByteOutsideAsciiIsInvalid", "\xe0\ne\n",
                   menu + invalid_choice + menu + farewell},
        // è, the key right of P on an Italian keyboard, and the euro sign: one
        // character each, so one invalid choice each.
        ChoiceCase{"AccentedLetterIsOneInvalidChoice", "\xc3\xa8\ne\n",
                   menu + invalid_choice + menu + farewell},
        ChoiceCase{"EuroSignIsOneInvalidChoice", "\xe2\x82\xac\ne\n",
                   menu + invalid_choice + menu + farewell},
        // e and a combining acute accent: an e with its mark, not E.
        ChoiceCase{"LetterWithACombiningAccentIsOneInvalidChoice", "e\xcc\x81\ne\n",
                   menu + invalid_choice + menu + farewell},
        ChoiceCase{"RestOfTheLineAfterEIsNeverRead", "exyz\n", menu + farewell},
        ChoiceCase{"EndOfInputAtTheMenuEndsAtOnce", "", menu},
        ChoiceCase{"EndOfInputAfterBlankLines", "\n  \n", menu},
        ChoiceCase{"EndOfInputAfterAGuide", "i", menu + guide + menu},
        ChoiceCase{"EndOfInputWithoutALineBreak", "x", menu + invalid_choice + menu}),
    case_name);

TEST(MainLoop, StoresTheInvalidChoiceUpperCased) {
  play("q");
  EXPECT_EQ(dadi::scelta, 'Q');
}

}  // namespace
