/*
 * Checks where text leaves a terminal's cursor, where its last visible character begins, and how
 * many bytes an unfinished UTF-8 sequence still lacks. Column, row and last character are checked
 * through tables: each entry becomes the parameter of a fixture, and one test body per table calls
 * the function and compares the result. Column and row have separate tables over the same wrapping
 * rules, so a change to wrapping has to keep both in step.
 */
#include "console/text/text_cells.hpp"
#include "console/text/utf8.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_name.hpp"

namespace {

// Where a screen's text leaves the cursor, in a window `width` wide: where
// a typed line starts, so where the line editor counts from.
struct ColumnCase {
  const char* name;
  std::string text;
  std::size_t width;
  // Counted from 0, and may equal `width`: after exactly 80 letters in 80 cells the cursor stays
  // on the full row instead of moving to column 0 of the next.
  std::size_t column;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of its type; a
// failure then shows the case's name instead of the struct's bytes.
void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

class ColumnAfter : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnAfter, IsWhereTheTerminalLeavesTheCursor) {
  EXPECT_EQ(text_cells::column_after(GetParam().text, GetParam().width), GetParam().column);
}

// Tabs stop at multiples of eight, so the prompt starts at 8 and its 36 characters end at 44. From
// 78 the next stop would be 80, past the last cell, so the cursor is held at 79. A two-cell letter
// at 79 has one cell left and moves whole to the next row, ending at 2.
INSTANTIATE_TEST_SUITE_P(
    Screen, ColumnAfter,
    testing::Values(
        ColumnCase{"Empty", "", 80, 0},
        ColumnCase{"AfterALineBreak", "Anna\n", 80, 0},
        ColumnCase{"CountsFromTheLastLine", "Anna\nBruno", 80, 5},
        ColumnCase{"CarriageReturnStartsTheRowAgain", "Anna\rB", 80, 1},
        ColumnCase{"PromptWithTabs", "\n\tGiocatore 1 inserisci il tuo nome = ", 80, 44},
        ColumnCase{"TabNeverWraps", std::string(78, 'x') + "\t", 80, 79},
        ColumnCase{"ColoursTakeNoCell", "\x1b[47m\x1b[94mab\x1b[39;49m", 80, 2},
        ColumnCase{"AccentedLettersTakeOneCell", "Niccol\xc3\xb2", 80, 7},
        ColumnCase{"WideLettersTakeTwo", "\xe4\xb8\xad\xe6\x96\x87", 80, 4},
        ColumnCase{"CombiningMarkTakesNone", "e\xcc\x81", 80, 1},
        ColumnCase{"FullRowKeepsTheCursorOnIt", std::string(80, 'x'), 80, 80},
        ColumnCase{"OneMoreWraps", std::string(81, 'x'), 80, 1},
        ColumnCase{"WideLetterThatDoesNotFitWraps", std::string(79, 'x') + "\xe4\xb8\xad", 80, 2},
        ColumnCase{"ByteThatIsNoUtf8TakesOneCell", "a\xff", 80, 2}),
    case_name);

// The row where a screen's text, written from a window's top row, leaves
// the cursor: where a line typed after it starts.
struct RowCase {
  const char* name;
  std::string text;
  std::size_t width;
  std::size_t row;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class RowAfter : public testing::TestWithParam<RowCase> {};

TEST_P(RowAfter, IsWhereTheTerminalLeavesTheCursor) {
  EXPECT_EQ(text_cells::row_after(GetParam().text, GetParam().width), GetParam().row);
}

// In the long case 81 letters wrap once, the line break leads to row 2, and 200 more letters fill
// rows 2 and 3 and end on row 4. A line break after exactly 80 letters moves down once, not twice,
// because the full row has not wrapped yet.
INSTANTIATE_TEST_SUITE_P(
    Screen, RowAfter,
    testing::Values(
        RowCase{"Empty", "", 80, 0},
        RowCase{"OneRowPerLineBreak", "\n\tMenu\n\n- P -\n", 80, 4},
        RowCase{"CarriageReturnStaysOnTheRow", "Anna\rB", 80, 0},
        RowCase{"FullRowKeepsTheCursorOnIt", std::string(80, 'x'), 80, 0},
        RowCase{"LineBreakAfterAFullRowTakesOneRow", std::string(80, 'x') + "\nab", 80, 1},
        RowCase{"LongLineWrapsOntoRows", std::string(81, 'x') + "\n" + std::string(200, 'y'),
                80, 4},
        RowCase{"WideLetterThatDoesNotFitWraps", "xxx\xe4\xb8\xad", 4, 1},
        RowCase{"ColoursTakeNoCell", "\x1b[107m\x1b[94m" + std::string(10, 'x'), 10, 0}),
    case_name);

struct ClusterCase {
  const char* name;
  std::string text;
  // A byte offset, not a count of characters; 0 for empty text.
  std::size_t start;
};

void PrintTo(const ClusterCase& c, std::ostream* out) { *out << c.name; }

class LastCluster : public testing::TestWithParam<ClusterCase> {};

TEST_P(LastCluster, StartsWhereAPersonSeesTheLastCharacterStart) {
  EXPECT_EQ(text_cells::last_cluster_start(GetParam().text), GetParam().start);
}

// A combining mark belongs to the letter before it, and the flag's two code points, four bytes
// each, form one character, so both start at 1. The stray 0xff joins nothing and starts at 3,
// after one byte of letter and two of mark.
INSTANTIATE_TEST_SUITE_P(
    Graphemes, LastCluster,
    testing::Values(ClusterCase{"Empty", "", 0}, ClusterCase{"Ascii", "abc", 2},
                    ClusterCase{"TwoByteLetter", "a\xc3\xa8", 1},
                    ClusterCase{"LetterWithCombiningMark", "ae\xcc\x81", 1},
                    ClusterCase{"FlagOfTwoRegionalIndicators", "a\xf0\x9f\x87\xae\xf0\x9f\x87\xb9", 1},
                    ClusterCase{"ByteThatIsNoUtf8StandsAlone", "a\xcc\x81\xff", 3}),
    case_name);

// What a read that ends inside a character still has to wait for.
TEST(Utf8, MissingBytesAreWhatTheLastCharacterLacks) {
  EXPECT_EQ(utf8::missing_bytes(""), 0U);
  EXPECT_EQ(utf8::missing_bytes("e"), 0U);
  EXPECT_EQ(utf8::missing_bytes("e\xcc"), 1U);
  EXPECT_EQ(utf8::missing_bytes("e\xcc\x81"), 0U);
  // 0xf0 opens a sequence of four bytes, so with two in hand two are still to come.
  EXPECT_EQ(utf8::missing_bytes("\xf0\x9f"), 2U);
  EXPECT_EQ(utf8::missing_bytes("\xf0\x9f\x87\xae"), 0U);
  EXPECT_EQ(utf8::missing_bytes("a\x81"), 0U) << "a stray continuation waits for nothing";
  EXPECT_EQ(utf8::missing_bytes("\xff"), 0U) << "nor does a byte UTF-8 never uses";
}

}  // namespace
