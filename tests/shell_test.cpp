#include <gtest/gtest.h>

#include <string>

#include "shell/stato.hpp"
#include "support/case_name.hpp"
#include "support/game_run.hpp"
#include "support/screens.hpp"

namespace {

using screens::congedo;
using screens::guida;
using screens::menu;
using screens::non_consentita;

TEST(MainLoop, FarewellEndsTheProcessWithStatusZero) {
  const GameRun run = play("e\n");
  EXPECT_EQ(run.transcript, menu + congedo);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(dadi::scelta, 'E');
}

TEST(MainLoop, GuideThenMenuAgain) {
  EXPECT_EQ(play("i\nE\n").transcript, menu + guida + menu + congedo);
}

TEST(MainLoop, InvalidChoiceAnswersAndPauses) {
  EXPECT_EQ(play("x\ne\n").transcript, menu + non_consentita + menu + congedo);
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
        ChoiceCase{"UpperCaseI", "I\ne\n", menu + guida + menu + congedo},
        ChoiceCase{"UpperCaseE", "E\n", menu + congedo},
        ChoiceCase{"EmptyLinesAndBlanksAreSkipped", "\n\n \t \r\n\v\f   i\ne\n",
                   menu + guida + menu + congedo},
        ChoiceCase{"TwoLettersOnALineAreTwoChoices", "ix\ne\n",
                   menu + guida + menu + non_consentita + menu + congedo},
        ChoiceCase{"DoubleIShowsTheGuideTwice", "ii\ne\n",
                   menu + guida + menu + guida + menu + congedo},
        ChoiceCase{"DigitIsInvalid", "7\ne\n", menu + non_consentita + menu + congedo},
        ChoiceCase{"SignIsInvalid", "+\ne\n", menu + non_consentita + menu + congedo},
        ChoiceCase{"OtherLetterIsInvalid", "z\ne\n", menu + non_consentita + menu + congedo},
        ChoiceCase{"ByteOutsideAsciiIsInvalid", "\xe0\ne\n",
                   menu + non_consentita + menu + congedo},
        ChoiceCase{"RestOfTheLineAfterEIsNeverRead", "exyz\n", menu + congedo},
        ChoiceCase{"EndOfInputAtTheMenuEndsAtOnce", "", menu},
        ChoiceCase{"EndOfInputAfterBlankLines", "\n  \n", menu},
        ChoiceCase{"EndOfInputAfterAGuide", "i", menu + guida + menu},
        ChoiceCase{"EndOfInputWithoutALineBreak", "x", menu + non_consentita + menu}),
    case_name);

TEST(MainLoop, StoresTheInvalidChoiceUpperCased) {
  play("q");
  EXPECT_EQ(dadi::scelta, 'Q');
}

}  // namespace
