#include "console/input/standard_input.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "support/case_name.hpp"
#include "support/scripted_console.hpp"
#include "support/stream_swap.hpp"

namespace {

// Standard input from a string for the length of a test.
class StandardInput : public testing::Test {
 protected:
  void feed(const std::string& text) {
    input_.str(text);
    swap_.emplace(std::cin, input_.rdbuf());
  }
  static std::string rest() {
    std::string left;
    std::getline(std::cin, left, '\0');
    return left;
  }

 private:
  std::istringstream input_;
  std::optional<StreamSwap> swap_;
};

template <typename Read>
int exit_status_of(Read read) {
  try {
    read();
  } catch (const scripted_console::ProcessEnded& ended) {
    return ended.status;
  }
  ADD_FAILURE() << "the read did not end the process";
  return -1;
}

TEST_F(StandardInput, CharacterReadLeavesTheRestOfTheLine) {
  feed(" \n\t x y\n");
  EXPECT_EQ(standard_input::read_char(), 'x');
  EXPECT_EQ(rest(), " y\n");
}

TEST_F(StandardInput, DiscardTakesExactlyOneCharacterWhateverItIs) {
  feed(" abc\n");
  standard_input::discard_char();
  EXPECT_EQ(rest(), "abc\n");
}

// A letter typed as several bytes is one character to both reads; a byte
// that starts no character, or one cut short, stays a character of its own.
struct WholeCharacterCase {
  const char* name;
  const char* input;
  const char* left;
};

void PrintTo(const WholeCharacterCase& c, std::ostream* out) { *out << c.name; }

const WholeCharacterCase whole_characters[] = {
    {"TwoBytes", "\xc3\xa8\n", "\n"},                     // è
    {"ThreeBytes", "\xe2\x82\xac\n", "\n"},              // €
    {"FourBytes", "\xf0\x9f\x8e\xb2x\n", "x\n"},        // a die
    {"StrayContinuationStaysAlone", "\xa8\xa8\n", "\xa8\n"},
    {"ByteThatStartsNoCharacterStaysAlone", "\xff\xa8\n", "\xa8\n"},
    {"CutShortTakesOnlyWhatBelongs", "\xe2\x82x\n", "x\n"},
};

class WholeCharacter : public StandardInput,
                       public testing::WithParamInterface<WholeCharacterCase> {};

TEST_P(WholeCharacter, CharacterReadTakesAllItsBytes) {
  feed(std::string(" ") + GetParam().input);
  EXPECT_EQ(standard_input::read_char(), GetParam().input[0]);
  EXPECT_EQ(rest(), GetParam().left);
}

TEST_P(WholeCharacter, DiscardTakesAllItsBytes) {
  feed(GetParam().input);
  standard_input::discard_char();
  EXPECT_EQ(rest(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Utf8, WholeCharacter, testing::ValuesIn(whole_characters), case_name);

// What a person sees as one character: a letter with the marks that join it.
struct ComposedCase {
  const char* name;
  const char* input;
  char read;
  const char* left;
};

void PrintTo(const ComposedCase& c, std::ostream* out) { *out << c.name; }

class ComposedCharacter : public StandardInput,
                          public testing::WithParamInterface<ComposedCase> {};

TEST_P(ComposedCharacter, CharacterReadTakesALetterWithItsMarks) {
  feed(GetParam().input);
  EXPECT_EQ(standard_input::read_char(), GetParam().read);
  EXPECT_EQ(rest(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposedCharacter,
    testing::Values(
        ComposedCase{"LetterAndCombiningAccent", "e\xcc\x81\n", standard_input::composed_character,
                     "\n"},
        ComposedCase{"LetterAndTwoMarks", "e\xcc\x81\xcc\x88 x\n", standard_input::composed_character,
                     " x\n"},
        ComposedCase{"AccentedLetterAndAMark", "\xc3\xa9\xcc\xa7\n",
                     standard_input::composed_character, "\n"},
        ComposedCase{"LetterAndAnotherCharacterStayTwo", "a\xe2\x82\xac\n", 'a',
                     "\xe2\x82\xac\n"},
        ComposedCase{"MarkCutShortIsLeftWaiting", "e\xcc", 'e', "\xcc"}),
    case_name);

TEST_F(StandardInput, LineReadKeepsBlanksAndConsumesTheLineBreak) {
  feed(" Anna Maria \nBruno\n");
  char name[20] = "stale";
  standard_input::read_line(name);
  EXPECT_STREQ(name, " Anna Maria ");
  EXPECT_EQ(rest(), "Bruno\n");
}

TEST_F(StandardInput, LineOfNineteenCharactersIsStoredWhole) {
  feed("abcdefghijklmnopqrs\nnext\n");
  char name[20];
  standard_input::read_line(name);
  EXPECT_STREQ(name, "abcdefghijklmnopqrs");
  EXPECT_EQ(rest(), "next\n");
}

TEST_F(StandardInput, LongerLineKeepsNineteenAndDropsTheRest) {
  feed("abcdefghijklmnopqrstuvwxyz\nnext\n");
  char name[20];
  standard_input::read_line(name);
  EXPECT_STREQ(name, "abcdefghijklmnopqrs");
  EXPECT_TRUE(std::cin.good());
  EXPECT_EQ(rest(), "next\n");
}

TEST_F(StandardInput, EmptyLineGivesAnEmptyName) {
  feed("\nnext\n");
  char name[20] = "stale";
  standard_input::read_line(name);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(rest(), "next\n");
}

TEST_F(StandardInput, LastLineWithoutALineBreakIsStillAName) {
  feed("Anna");
  char name[20];
  standard_input::read_line(name);
  EXPECT_STREQ(name, "Anna");
}

// What a name line becomes: never half a character, never a control
// character on its way to the screen, and a Windows line break is one break.
struct NameCase {
  const char* name;
  const char* input;
  const char* stored;
  const char* left;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class NameRead : public StandardInput, public testing::WithParamInterface<NameCase> {};

TEST_P(NameRead, StoresWhatTheScreenCanShowSafely) {
  const NameCase& c = GetParam();
  feed(c.input);
  char name[20] = "stale";
  standard_input::read_line(name);
  EXPECT_STREQ(name, c.stored);
  EXPECT_EQ(rest(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameRead,
    testing::Values(
        // 18 characters, 20 bytes: the 19th byte is the first half of the last "à".
        NameCase{"CutNeverEndsInsideACharacter", "Niccol\xc3\xb2 Dell'Acqu\xc3\xa0\nx\n",
                 "Niccol\xc3\xb2 Dell'Acqu", "x\n"},
        NameCase{"CharacterEndingAtTheNineteenthByteStays", "Niccol\xc3\xb2 Dell'Acq\xc3\xa0\n",
                 "Niccol\xc3\xb2 Dell'Acq\xc3\xa0", ""},
        // 18 letters, then an e and its accent: the e would show without it.
        NameCase{"CutNeverPartsALetterFromItsMarks", "aaaaaaaaaaaaaaaaaae\xcc\x81\nx\n",
                 "aaaaaaaaaaaaaaaaaa", "x\n"},
        NameCase{"TenLettersWithAccentsKeepSix",
                 "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81"
                 "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "\nx\n",
                 "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "e\xcc\x81", "x\n"},
        NameCase{"CutInsideAFourByteCharacter", "abcdefghijklmnop\xf0\x9f\x8e\xb2z\nx\n",
                 "abcdefghijklmnop", "x\n"},
        NameCase{"CarriageReturnOfACrLfLineIsNoPartOfTheName", "Alice\r\nBob\r\n", "Alice",
                 "Bob\r\n"},
        NameCase{"EscapeSequencesShowAsQuestionMarks", "\x1b[?25l\x1b]0;x\x07Mario\n",
                 "?[?25l?]0;x?Mario", ""},
        NameCase{"DeleteAndC1ControlsShowAsQuestionMarks", "a\x7f\xc2\x9b" "b\x9b" "c\n",
                 "a??b?c", ""},
        NameCase{"AccentedLettersAndTabsStay", "Jos\xc3\xa9\tN\xc3\xba\xc3\xb1" "ez\n",
                 "Jos\xc3\xa9\tN\xc3\xba\xc3\xb1" "ez", ""},
        NameCase{"ControlCharacterInsideAMalformedCharacterIsCaught", "a\xc3\x1b[2Jb\n",
                 "a??[2Jb", ""},
        // The echo showed "Ma?rio": that is the name.
        NameCase{"ByteThatIsNoUtf8IsAQuestionMarkAsShown", "Ma\xffrio\n", "Ma?rio", ""},
        // Cuts inside a code point that joins the character before it.
        NameCase{"CutInsideTheMarkOfALetter", "aaaaaaaaaaaaaaaaae\xcc\x81\nx\n",
                 "aaaaaaaaaaaaaaaaa", "x\n"},
        NameCase{"CutInsideADecomposedAccent", "Maria Grazia Pieta\xcc\x80\nx\n",
                 "Maria Grazia Piet", "x\n"},
        NameCase{"CutInsideAFlag", "aaaaaaaaaaaaa\xf0\x9f\x87\xae\xf0\x9f\x87\xb9\nx\n",
                 "aaaaaaaaaaaaa", "x\n"},
        NameCase{"CutInsideASkinTone", "aaaaaaaaaaaaa\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\nx\n",
                 "aaaaaaaaaaaaa", "x\n"},
        NameCase{"CutInsideAVariationSelector", "aaaaaaaaaaaaaa\xe2\x9d\xa4\xef\xb8\x8f\nx\n",
                 "aaaaaaaaaaaaaa", "x\n"},
        NameCase{"CutInsideHangulJamo", "aaaaaaaaaaa\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab\nx\n",
                 "aaaaaaaaaaa", "x\n"},
        NameCase{"CutInsideAJoinedFamily",
                 "aaaaaaaaa\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7\nx\n",
                 "aaaaaaaaa", "x\n"},
        NameCase{"FlagEndingAtTheNineteenthByteStays",
                 "aaaaaaaaaaa\xf0\x9f\x87\xae\xf0\x9f\x87\xb9\nx\n",
                 "aaaaaaaaaaa\xf0\x9f\x87\xae\xf0\x9f\x87\xb9", "x\n"}),
    case_name);

TEST_F(StandardInput, DiscardTakesACrLfPairAsOneLineBreak) {
  feed("\r\nAlice\r\n");
  standard_input::discard_char();
  EXPECT_EQ(rest(), "Alice\r\n");
  feed("\rx\n");
  standard_input::discard_char();
  EXPECT_EQ(rest(), "x\n") << "a lone carriage return is one character";
}

struct IntegerCase {
  const char* name;
  const char* input;
  bool read;
  std::int32_t value;
  const char* left;
};

void PrintTo(const IntegerCase& c, std::ostream* out) { *out << c.name; }

class IntegerRead : public StandardInput, public testing::WithParamInterface<IntegerCase> {};

TEST_P(IntegerRead, TakesAWholeNumberInRangeOrReportsFailure) {
  const IntegerCase& c = GetParam();
  feed(c.input);
  std::int32_t value = 77;
  EXPECT_EQ(standard_input::read_int(value, console::Answer::bet), c.read);
  EXPECT_EQ(value, c.value);
  EXPECT_TRUE(std::cin.good());
  EXPECT_EQ(rest(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerRead,
    testing::Values(
        IntegerCase{"Plain", "30\n", true, 30, "\n"},
        IntegerCase{"SkipsBlanksAndEmptyLines", "\n \t\n  42 rest\n", true, 42, " rest\n"},
        IntegerCase{"StopsBeforeTheFirstNonDigit", "12abc\n", true, 12, "abc\n"},
        IntegerCase{"PlusSign", "+7\n", true, 7, "\n"},
        IntegerCase{"Negative", "-15\n", true, -15, "\n"},
        IntegerCase{"LeadingZeros", "007\n", true, 7, "\n"},
        IntegerCase{"NoHexadecimal", "0x10\n", true, 0, "x10\n"},
        IntegerCase{"Largest", "2147483647\n", true, 2147483647, "\n"},
        IntegerCase{"Smallest", "-2147483648\n", true, INT32_MIN, "\n"},
        IntegerCase{"SecondNumberStaysWaiting", "30 1\n", true, 30, " 1\n"},
        IntegerCase{"WordIsNoNumberAndItsLineIsDropped", "abc def\nnext\n", false, 77, "next\n"},
        IntegerCase{"LoneSignIsNoNumber", "-\nnext\n", false, 77, "next\n"},
        IntegerCase{"OneAboveTheRange", "2147483648\nnext\n", false, 77, "next\n"},
        IntegerCase{"OneBelowTheRange", "-2147483649\nnext\n", false, 77, "next\n"},
        IntegerCase{"FarAboveTheRange", "99999999999999999999 1\nnext\n", false, 77, "next\n"}),
    case_name);

TEST_F(StandardInput, EveryReadEndsTheProcessAtEndOfInput) {
  char name[20];
  std::int32_t value = 0;
  feed("");
  EXPECT_EQ(exit_status_of([] { standard_input::read_char(); }), 0);
  feed("  \n\n");
  EXPECT_EQ(exit_status_of([] { standard_input::read_char(); }), 0);
  feed("");
  EXPECT_EQ(exit_status_of([] { standard_input::discard_char(); }), 0);
  feed("");
  EXPECT_EQ(exit_status_of([&] { standard_input::read_line(name); }), 0);
  feed(" \n ");
  EXPECT_EQ(exit_status_of([&] { standard_input::read_int(value, console::Answer::bet); }), 0);
  feed("12345678901234567890");  // out of range, and nothing after it
  EXPECT_EQ(exit_status_of([&] { standard_input::read_int(value, console::Answer::bet); }), 0);
}

TEST_F(StandardInput, NumberAtTheVeryEndIsStillRead) {
  feed("25");
  std::int32_t value = 0;
  EXPECT_TRUE(standard_input::read_int(value, console::Answer::bet));
  EXPECT_EQ(value, 25);
}

}  // namespace
