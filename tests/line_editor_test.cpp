#include "console/input/line_editor.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/input/key_decoder.hpp"
#include "support/case_name.hpp"
#include "support/virtual_terminal.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr LineEditor::Keys keys{0x7f, 0x15, 0x17, 0x04};  // DEL, ^U, ^W, ^D

const XtermMoves xterm;
const NoCursorMoves dumb;  // TERM=dumb, or none known

struct Typed {
  LineEditor::Outcome outcome = LineEditor::Outcome::editing;
  std::string line;
  std::string echo;
  std::size_t keys = 0;  // keys taken before the line or the input ended
};

// What a prompt `cells` wide leaves on the cursor's row.
std::string prompt_of(std::size_t cells) { return std::string(cells, '>'); }

// Each burst arrives at once, and a pause longer than the key gap follows it.
// The line starts after a prompt `start` cells wide.
Typed type_in_bursts(std::initializer_list<std::string_view> bursts, std::size_t start = 0,
                     std::size_t width = 80, const CursorMoves& moves = xterm,
                     std::size_t rows = 24) {
  LineEditor editor(keys, prompt_of(start), width, moves);
  KeyDecoder decoder;
  Typed typed;
  const auto take_ready_keys = [&] {
    while (typed.outcome == LineEditor::Outcome::editing) {
      const std::optional<Key> key = decoder.next();
      if (!key) return;
      ++typed.keys;
      typed.outcome = editor.take(*key, {width, rows}, typed.echo);
    }
  };
  for (const std::string_view bytes : bursts) {
    decoder.feed(bytes);
    take_ready_keys();
    decoder.gap_elapsed();
    take_ready_keys();
  }
  typed.line = editor.line();
  return typed;
}

Typed type(std::string_view keystrokes, std::size_t start = 0, std::size_t width = 80,
           const CursorMoves& moves = xterm) {
  return type_in_bursts({keystrokes}, start, width, moves);
}

struct EditCase {
  const char* name;
  std::string keystrokes;
  std::string line;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEditing : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, GivesTheLineATerminalWould) {
  const Typed typed = type(GetParam().keystrokes);
  EXPECT_EQ(typed.outcome, LineEditor::Outcome::line_ended);
  EXPECT_EQ(typed.line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    testing::Values(
        EditCase{"Plain", "Anna\n", "Anna\n"},
        EditCase{"CarriageReturnEndsTheLine", "30\r", "30\n"},
        EditCase{"EmptyLine", "\n", "\n"},
        EditCase{"BlanksAndTabsAreKept", " a\tb \n", " a\tb \n"},
        EditCase{"EraseTakesTheLastCharacter", "Annx\x7f" "a\n", "Anna\n"},
        EditCase{"BackspaceErasesToo", "Annx\ba\n", "Anna\n"},
        EditCase{"EraseOnAnEmptyLineDoesNothing", "\x7f\x7f" "5\n", "5\n"},
        EditCase{"EraseTakesAWholeUtf8Letter", "cit\xc3\xa0\x7f" "a\n", "cita\n"},
        EditCase{"EraseTakesAWholeControlKey", "a\x01\x7f" "b\n", "ab\n"},
        // What a person sees as one character goes with one Backspace.
        EditCase{"EraseTakesAWideLetter",
                 "\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\x7f\n",
                 "\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87\n"},
        EditCase{"EraseTakesALetterWithItsCombiningMark", "Jos" "e\xcc\x81\x7f" "X\n", "JosX\n"},
        EditCase{"EraseTakesAFlagOfTwoRegionalLetters",
                 "a\xf0\x9f\x87\xae\xf0\x9f\x87\xb9\x7f\n", "a\n"},
        EditCase{"EraseTakesOneByteThatIsNoUtf8", "a\xff\xfe\x7f\n", "a\xff\n"},
        EditCase{"KillClearsTheLine", "wrong\x15right\n", "right\n"},
        EditCase{"WordEraseTakesTheLastWord", "Anna Maria  \x17" "Bice\n", "Anna Bice\n"},
        EditCase{"ArrowsAreIgnored", "3\x1b[D\x1b[A" "0\n", "30\n"},
        EditCase{"FunctionKeysAreIgnored", "\x1bOP\x1b[15~7\n", "7\n"},
        // A control after Esc O ends the sequence and is a key of its own.
        EditCase{"EnterRightAfterEscOIsStillEnter", "7\x1bO\n", "7\n"},
        EditCase{"PasteMarkersAreNoPartOfTheLine", "\x1b[200~Anna\x1b[201~\n", "Anna\n"},
        EditCase{"AltWithAKeyIsIgnored", "\x1b" "x1\n", "1\n"},
        EditCase{"OtherControlKeysReachTheLine", "\x01" "1\x13\n", "\x01" "1\x13\n"},
        EditCase{"EndOfFileInsideALineIsIgnored", "12\x04" "3\n", "123\n"}),
    case_name);

TEST(LineEditor, EscFollowedByAPauseIsAKeyOfItsOwn) {
  EXPECT_EQ(type_in_bursts({"\x1b", "Mario\n"}).line, "Mario\n");
  const Typed enter = type_in_bursts({"\x1b", "\n"});
  EXPECT_EQ(enter.outcome, LineEditor::Outcome::line_ended) << "the Enter after it counts";
  EXPECT_EQ(type_in_bursts({"\x1b", "\x1b", "7\n"}).line, "7\n");
}

TEST(LineEditor, EndOfFileOnAnEmptyLineEndsTheInput) {
  const Typed typed = type("ab\x15\x04rest\n");
  EXPECT_EQ(typed.outcome, LineEditor::Outcome::input_ended);
  EXPECT_EQ(typed.keys, 4U) << "nothing after it is taken";
}

TEST(LineEditor, StopsAtTheFirstLineBreak) {
  const Typed typed = type("1\n2\n");
  EXPECT_EQ(typed.line, "1\n");
  EXPECT_EQ(typed.keys, 2U);
}

TEST(LineEditor, ALineHoldsAtMostTheLongestLine) {
  const Typed typed = type(std::string(LineEditor::longest_line + 10, 'a') + "\n");
  EXPECT_EQ(typed.line.size(), LineEditor::longest_line + 1);
}

// 4,094 zeros and "50" would keep "0...05": the 0 that does not fit must be
// heard, and must not show, so what the screen shows is what the line holds.
TEST(LineEditor, AKeyPastTheLongestLineRingsTheBellAndShowsNothing) {
  const std::string zeros(LineEditor::longest_line - 1, '0');
  const Typed typed = type(zeros + "50\n");
  EXPECT_EQ(typed.line, zeros + "5\n");
  EXPECT_EQ(typed.echo, zeros + "5\a\n");
}

// A name the game keeps 19 bytes of: the line takes no character past them,
// a whole letter or nothing (ò and à take two bytes), with one bell for each
// run of characters refused, so the row never shows more than the name.
TEST(LineEditor, AKeptLengthTakesNoCharacterPastIt) {
  const std::string o = "\xc3\xb2", a = "\xc3\xa0", e = "\xc3\xa8", i = "\xc3\xac";
  LineEditor editor(keys, "nome = ", 80, xterm);
  editor.keep_at_most(19);
  KeyDecoder decoder;
  decoder.feed("Niccol" + o + " R" + a + "ffa" + e + "\x7f\x7f" + "a" + e + "llo G" + i + a +
               "\x7fx\x15" + "Anna Maria Bianchi Rossi\r");
  std::string echo;
  std::vector<std::string> lines;  // after each erase
  while (const std::optional<Key> key = decoder.next()) {
    if (editor.take(*key, {80, 24}, echo) == LineEditor::Outcome::line_ended) break;
    if (key->bytes == "\x7f" || key->bytes == "\x15") lines.push_back(editor.line());
  }
  const std::string kept = "Niccol" + o + " R" + a + "ff";
  EXPECT_THAT(lines, testing::ElementsAre(kept + "a", kept, kept + "a" + e + "l", ""));
  EXPECT_EQ(editor.line(), "Anna Maria Bianchi \n");
  EXPECT_EQ(std::count(echo.begin(), echo.end(), '\a'), 2) << "one bell for each run refused";
  EXPECT_THAT(echo, Not(HasSubstr("llo"))) << "nothing refused shows";
  EXPECT_THAT(echo, Not(HasSubstr("Rossi")));
}

// A joined emoji comes a code point at a time: where its whole does not fit,
// none of it stays, however many of its code points did.
TEST(LineEditor, AKeptLengthKeepsAJoinedEmojiWholeOrNot) {
  const std::string family = "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";  // 11 bytes
  for (const std::size_t before : {8U, 12U, 15U, 16U}) {
    SCOPED_TRACE(before);
    LineEditor editor(keys, "nome = ", 80, xterm);
    editor.keep_at_most(19);
    KeyDecoder decoder;
    decoder.feed(std::string(before, 'a') + family + "b\r");
    std::string echo;
    while (const std::optional<Key> key = decoder.next()) editor.take(*key, {80, 24}, echo);
    const std::string kept = before + family.size() <= 19 ? family : "";
    const std::string after = before + kept.size() < 19 ? "b" : "";
    EXPECT_EQ(editor.line(), std::string(before, 'a') + kept + after + "\n");
  }
}

// What the terminal is sent, for a line starting at `start` in a window `width` wide.
struct EchoCase {
  const char* name;
  std::string keystrokes;
  std::size_t start;
  std::size_t width;
  std::string echo;
};

void PrintTo(const EchoCase& c, std::ostream* out) { *out << c.name; }

class Echo : public testing::TestWithParam<EchoCase> {};

TEST_P(Echo, MovesRelativeToTheLineAndRewritesOnlyWhatChanged) {
  EXPECT_EQ(type(GetParam().keystrokes, GetParam().start, GetParam().width).echo,
            GetParam().echo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Echo,
    testing::Values(
        EchoCase{"TypedKeysShowAsTheyAre", "ab\n", 0, 80, "ab\n"},
        EchoCase{"IgnoredKeysShowNothing", "\x1b[Ax\n", 0, 80, "x\n"},
        EchoCase{"ControlKeysShowAsCaretAndLetter", "\x01\x7f", 0, 80, "^A\r\x1b[J"},
        EchoCase{"StrayBytesAndC1ControlsShowAsQuestionMarks", "\xff\xc2\x85", 0, 80, "??"},
        EchoCase{"TabShowsAsBlanksToTheNextStop", "\t", 3, 80, "     "},
        EchoCase{"EraseMovesBackOneCellAndClears", "ab\x7f", 10, 80, "ab\r\x1b[11C\x1b[J"},
        EchoCase{"EraseAtTheLineStartColumnZero", "a\x7f", 0, 80, "a\r\x1b[J"},
        // 8 + 5 cells in a window 10 wide: the line wraps onto a second row.
        EchoCase{"EraseOnAWrappedRowStaysOnIt", "abcde\x7f", 8, 10, "abcde\r\x1b[2C\x1b[J"},
        EchoCase{"KillGoesBackUpToTheLineStart", "abcde\x15", 8, 10, "abcde\x1b[1A\r\x1b[8C\x1b[J"},
        // A row filled to its last column keeps the cursor on it.
        EchoCase{"EraseAfterAFullRow", "abcde\x7f", 5, 10, "abcde\r\x1b[9C\x1b[J"},
        EchoCase{"EraseOfTheFirstCharacterOnTheNextRow", "abcdef\x7f", 5, 10,
                 "abcdef\r\x1b[J"},
        EchoCase{"PromptFillingItsRowStartsTheLineOnTheNext", "ab\x15", 10, 10, "ab\r\x1b[J"},
        // Wide letters take two cells each, and Backspace takes one of them whole.
        EchoCase{"EraseOfAWideLetterGoesBackTwoCells", "\xe4\xb8\xad\xe6\x96\x87\x7f", 0, 80,
                 "\xe4\xb8\xad\xe6\x96\x87\r\x1b[2C\x1b[J"},
        // a, b, then a wide letter that does not fit in the last cell of a
        // row 5 wide: the terminal puts it on the next row.
        EchoCase{"WideLetterThatDoesNotFitWrapsWhole", "ab\xe4\xb8\xad\xe4\xb8\xad\x7f", 0, 5,
                 "ab\xe4\xb8\xad\xe4\xb8\xad\x1b[1A\r\x1b[4C\x1b[J"},
        // e and a combining acute accent show as one letter in one cell.
        EchoCase{"EraseOfALetterWithItsMarkIsOneCell", "ae\xcc\x81\x7f", 3, 80,
                 "ae\xcc\x81\r\x1b[4C\x1b[J"},
        // A mark typed first would join the prompt's last blank: it shows
        // on a dotted circle, which Backspace takes away.
        EchoCase{"LoneMarkShowsOnABaseOfItsOwn", "\xcc\x81\x7f", 3, 80,
                 "\xe2\x97\x8c\xcc\x81\r\x1b[3C\x1b[J"}),
    case_name);

TEST(LineEditor, BackspaceAfterALongWrappedLineDoesNotRewriteIt) {
  const std::string digits(100, '7');
  const Typed typed = type(digits + "\x7f\x7f", 35, 80);
  EXPECT_EQ(typed.echo, digits + "\r\x1b[54C\x1b[J\r\x1b[53C\x1b[J");
  EXPECT_EQ(typed.line, std::string(98, '7'));
}

TEST(LineEditor, WithoutCursorMovesErasesWithBackspacesOnTheCursorsRow) {
  EXPECT_EQ(type("abc\x7f", 10, 80, dumb).echo, "abc\b \b");
  EXPECT_EQ(type("a\x01\x7f", 0, 80, dumb).echo, "a^A\b \b\b \b") << "^A took two cells";
  // 8 + 5 cells in a window 10 wide: only the two cells on the second row can go.
  EXPECT_EQ(type("abcde\x15", 8, 10, dumb).echo, "abcde\b \b\b \b\b \b");
  EXPECT_EQ(type("abcde\x15x\n", 8, 10, dumb).line, "x\n") << "the line itself is right";
  EXPECT_THAT(type("ab\x7f", 0, 80, dumb).echo, Not(HasSubstr("\x1b")));
}

// The echo of `keystrokes`, given at once to `editor` in a window `width` wide.
std::string echo_of(LineEditor& editor, std::string_view keystrokes, std::size_t width,
                    std::size_t rows = 24) {
  KeyDecoder decoder;
  decoder.feed(keystrokes);
  std::string echo;
  while (const std::optional<Key> key = decoder.next()) editor.take(*key, {width, rows}, echo);
  return echo;
}

TEST(LineEditor, ShowsTheLineAsItWasEchoed) {
  LineEditor editor(keys, prompt_of(3), 80, xterm);
  const std::string echo = echo_of(editor, "a\tb\x01", 80);
  EXPECT_EQ(editor.shown(80), echo);
  EXPECT_EQ(editor.shown(80), "a    b^A");
}

TEST(LineEditor, ErasesFromWhereTheLineStartsAfterTheWindowWidens) {
  // A prompt 50 cells long in a window 40 wide: the line starts at column
  // 10 of the prompt's second row. Widened to 80, the prompt fits one row
  // and the line starts at column 50 of it.
  LineEditor editor(keys, prompt_of(50), 40, xterm);
  echo_of(editor, "gx", 40);
  editor.rewrap(80);
  EXPECT_EQ(echo_of(editor, "\x7f", 80), "\r\x1b[51C\x1b[J") << "only the x goes, the prompt stays";
  EXPECT_EQ(editor.shown(80), "g");
}

TEST(LineEditor, ErasesFromWhereTheLineStartsAfterThePromptIsLaidOutAnew) {
  // At 80 columns the prompt is one row; at 30 the screen shows its last
  // words alone on a row, and the line goes on after them.
  LineEditor editor(keys, "\tGiocatore 1 inserisci il tuo nome = ", 80, xterm);
  echo_of(editor, "Mario", 80);
  editor.rewrap("nome = ", 30, 5);
  EXPECT_EQ(echo_of(editor, "\x7f", 30), "\r\x1b[11C\x1b[J") << "only the o goes";
  EXPECT_EQ(editor.shown(30), "Mari");
}

// "nome: " and then "uno " and 36 letters in a window 10 wide: the line ends
// on the prompt's fifth row, the cursor on the window's bottom row.
struct ScrolledCase {
  const char* name;
  const char* key;
  std::size_t rows;  // the window's
  std::string echo;  // the key's
  std::string line;
};

void PrintTo(const ScrolledCase& c, std::ostream* out) { *out << c.name; }

class ScrolledOff : public testing::TestWithParam<ScrolledCase> {};

TEST_P(ScrolledOff, AnEraseReachingAboveTheWindowShowsThePromptAndTheLineFromItsTop) {
  LineEditor editor(keys, "nome: ", 10, xterm);
  echo_of(editor, "uno " + std::string(36, 'x'), 10, GetParam().rows);
  EXPECT_EQ(echo_of(editor, GetParam().key, 10, GetParam().rows), GetParam().echo);
  EXPECT_EQ(editor.line(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrolledOff,
    testing::Values(
        ScrolledCase{"KillWithThePromptAboveTheTop", "\x15", 3, "\x1b[2A\r\x1b[Jnome: ", ""},
        ScrolledCase{"WordEraseWithTheWordsStartAboveTheTop", "\x17", 3,
                     "\x1b[2A\r\x1b[Jnome: uno ", "uno "},
        // The word starts on the line's second row, the window's top one.
        ScrolledCase{"WordEraseWithTheWordsStartOnTheTopRow", "\x17", 4, "\x1b[3A\r\x1b[J",
                     "uno "},
        ScrolledCase{"BackspaceStaysOnTheBottomRow", "\x7f", 3, "\r\x1b[5C\x1b[J",
                     "uno " + std::string(35, 'x')},
        ScrolledCase{"OneRowWindow", "\x15", 1, "\r\x1b[Jnome: ", ""}),
    case_name);

TEST(LineEditor, AfterShowingTheLineFromTheTopErasesCountFromThere) {
  LineEditor editor(keys, "nome: ", 10, xterm);
  echo_of(editor, std::string(40, 'a') + "\x15", 10, 3);
  EXPECT_EQ(echo_of(editor, "Anna\x7f", 10, 3), "Anna\r\x1b[9C\x1b[J");
  EXPECT_EQ(editor.line(), "Ann");
  EXPECT_EQ(editor.shown(10), "Ann");
}

}  // namespace

// The editor's echo on a screen: earlier text above, the prompt, the keys.
// Whatever was typed and erased, the window shows the text above (what has
// not scrolled off), the prompt and the line, and the cursor right after
// them, as they would stand had the line been typed without mistakes.
class OnScreen {
 public:
  OnScreen(std::size_t columns, std::size_t rows, std::size_t rows_above, std::string prompt)
      : columns_(columns), screen_(columns, rows), prompt_(std::move(prompt)) {
    for (std::size_t row = 0; row < rows_above; ++row) {
      above_.emplace_back(1, static_cast<char>('0' + row % 10));  // one cell: fits any window
      screen_.write(above_.back() + "\n");
    }
    screen_.write(prompt_);
    editor_.emplace(keys, prompt_, columns, xterm, screen_.cursor_row());
  }

  void type(std::string_view keystrokes) {
    std::string echo = echo_of(*editor_, keystrokes, columns_, screen_.rows());
    screen_.write(echo);
  }

  const LineEditor& editor() const { return *editor_; }

  // What the window should show: the text above, then the prompt and the
  // line row after row, its last row on the cursor's.
  void expect_it_shows_the_line() const {
    std::vector<std::string> expected = above_;
    const std::string text = prompt_ + editor_->line();
    for (std::size_t at = 0; at == 0 || at < text.size(); at += columns_) {
      std::string row = text.substr(at, columns_);
      row.erase(row.find_last_not_of(' ') + 1);  // as the screen's rows are read
      expected.push_back(row);
    }
    // A full last row keeps the cursor on it until the next glyph; the start
    // of the next row is as good, the next glyph landing there too.
    const std::size_t column = text.empty() ? 0 : (text.size() - 1) % columns_ + 1;
    const bool on_next_row = column == columns_ && screen_.cursor_column() == 0;
    ASSERT_EQ(on_next_row ? column : screen_.cursor_column(), column)
        << "line " << editor_->line();
    // The window's row where the expected rows end; -1 above its top.
    const auto last_row = static_cast<long>(screen_.cursor_row()) - (on_next_row ? 1 : 0);
    for (long row = 0; row < static_cast<long>(screen_.rows()); ++row) {
      const long from_last = last_row - row;
      if (from_last >= static_cast<long>(expected.size())) continue;  // there before the test
      const std::string want =
          from_last < 0 ? "" : expected[expected.size() - 1 - static_cast<std::size_t>(from_last)];
      EXPECT_EQ(screen_.row(static_cast<std::size_t>(row)), want)
          << "row " << row << ", line " << editor_->line();
    }
  }

 private:
  std::size_t columns_;
  VirtualTerminal screen_;
  std::string prompt_;
  std::vector<std::string> above_;
  std::optional<LineEditor> editor_;
};

struct ScreenCase {
  const char* name;
  std::size_t columns;
  std::size_t rows;
  std::size_t rows_above;
  std::size_t prompt;  // its cells
  std::string keystrokes;
  std::string line;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenAndLine : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenAndLine, StayTogether) {
  const ScreenCase& c = GetParam();
  OnScreen screen(c.columns, c.rows, c.rows_above, prompt_of(c.prompt));
  screen.type(c.keystrokes);
  EXPECT_EQ(screen.editor().line(), c.line);
  screen.expect_it_shows_the_line();
}

const std::string letters_36(36, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenAndLine,
    testing::Values(
        // The bet prompt ending at column 36 of 38: "00" wraps, three erases.
        ScreenCase{"BetErasedBackAcrossTheRowsEnd", 38, 24, 3, 36, "1000\x7f\x7f\x7f", "1"},
        ScreenCase{"NameRetypedAfterErasingToTheRowsEnd", 48, 24, 3, 44, "Mario\x7f\x7fk", "Mark"},
        ScreenCase{"KillAfterErasesToTheRowsEnd", 80, 24, 3, 44,
                   letters_36 + "b\x7f\x7f\x7f\x15", ""},
        ScreenCase{"WordEraseAfterAnEraseToTheRowsEnd", 10, 24, 2, 5, "ab cdefgh\x7f\x17", "ab "},
        ScreenCase{"EraseToTheLineStartOnARowOfItsOwn", 10, 24, 2, 10, "abc\x7f\x7f\x7f" "d",
                   "d"},
        ScreenCase{"LongLineErasedBackLetterByLetter", 80, 24, 0, 30,
                   std::string(2000, 'x') + std::string(1990, '\x7f'), std::string(10, 'x')},
        ScreenCase{"LongLineInAOneRowWindow", 80, 1, 0, 30,
                   std::string(200, 'x') + std::string(170, '\x7f'), std::string(30, 'x')},
        ScreenCase{"ErasesAcrossTheTopRowOfAShortWindow", 10, 3, 1, 6,
                   std::string(40, 'x') + std::string(25, '\x7f') + "yz", std::string(15, 'x') + "yz"},
        ScreenCase{"PromptOnTheTopRowAfterAClear", 10, 5, 0, 4,
                   std::string(30, 'x') + std::string(29, '\x7f'), "x"}),
    case_name);

// Keys typed at random, with erases of every kind, in windows of every
// shape: the screen never parts from the line.
TEST(LineEditor, RandomEditsKeepTheScreenAndTheLineTogether) {
  std::mt19937 random(20261216);
  const std::string keys_to_press = "ab c\x7f\x7f\x15\x17";
  for (int round = 0; round < 400; ++round) {
    const std::size_t columns = 1 + random() % 12;
    const std::size_t rows = 1 + random() % 5;
    const std::size_t rows_above = random() % (rows + 1);
    const std::size_t prompt = random() % (2 * columns);
    OnScreen screen(columns, rows, rows_above, prompt_of(prompt));
    std::string typed;
    for (int key = 0; key < 60; ++key) {
      const bool burst = random() % 4 == 0;  // a letter held down
      const std::string keystrokes =
          burst ? std::string(random() % 30, 'x')
                : std::string(1, keys_to_press[random() % keys_to_press.size()]);
      typed += keystrokes;
      SCOPED_TRACE(testing::Message() << columns << "x" << rows << ", " << rows_above
                                      << " rows above, prompt " << prompt << ", keys "
                                      << testing::PrintToString(typed));
      screen.type(keystrokes);
      screen.expect_it_shows_the_line();
      if (testing::Test::HasFailure()) return;
    }
  }
}

namespace {

// Characters whose width is each terminal's choice: 2 cells in one terminal,
// as many as their code points take apart in another.
const std::string family =
    "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";
const std::string italian_flag = "\xf0\x9f\x87\xae\xf0\x9f\x87\xb9";

// Typed code point by code point, the family is shown again whole as each
// one joins it, and the cursor ends past the 6 cells its three faces take
// apart, however many the terminal drew.
TEST(TerminalsChoice, AJoinedEmojiKeepsTheMostCellsAndTheCursorGoesPastThem) {
  LineEditor editor(keys, prompt_of(10), 80, xterm);
  const std::string echo = echo_of(editor, family, 80);
  EXPECT_TRUE(echo.ends_with("\r\x1b[10C\x1b[J" + family + "\r\x1b[16C")) << echo;
  EXPECT_EQ(echo_of(editor, "\x7f", 80), "\r\x1b[10C\x1b[J") << "one Backspace takes it whole";
  EXPECT_EQ(editor.line(), "");
}

// Some terminals join whatever follows a joiner to the glyph before it, even
// after the cursor moved: a joiner is not written until what it joins is.
TEST(TerminalsChoice, AJoinerWaitingForItsEmojiIsNotWritten) {
  LineEditor editor(keys, prompt_of(10), 80, xterm);
  const std::string face = "\xf0\x9f\x91\xa9";
  EXPECT_EQ(echo_of(editor, face + "\xe2\x80\x8d", 80),
            face + "\r\x1b[10C\x1b[J" + face + "\r\x1b[12C");
  EXPECT_EQ(editor.line(), face + "\xe2\x80\x8d");
}

// A flag that would end on the row's last cell goes to the next row whole,
// blanks before it: the cursor after it is on the flag's row, past the 4
// cells of a terminal that draws each of its letters as an emoji.
TEST(TerminalsChoice, AFlagAtTheRowsEndGoesToTheNextRow) {
  LineEditor editor(keys, prompt_of(78), 80, xterm);
  echo_of(editor, italian_flag, 80);
  EXPECT_EQ(editor.shown(80), "  " + italian_flag + "\r\x1b[4C");
  EXPECT_EQ(echo_of(editor, "\x7f", 80), "\x1b[1A\r\x1b[78C\x1b[J");
}

// A prompt holding the family ends where the terminal says: in a terminal
// that drew it in 2 cells, 4 to the left of the count of its code points.
TEST(TerminalsChoice, APromptEndsWhereTheTerminalSays) {
  LineEditor editor(keys, family + " = ", 80, xterm, 3);
  EXPECT_TRUE(editor.prompt_width_is_terminals_choice());
  editor.prompt_ends_at(3, 5, 80);
  EXPECT_EQ(echo_of(editor, "500\x7f\x7f" "7", 80), "500\r\x1b[7C\x1b[J\r\x1b[6C\x1b[J7");
  EXPECT_EQ(editor.line(), "57");
  EXPECT_FALSE(LineEditor(keys, "Mario = ", 80, xterm).prompt_width_is_terminals_choice());
}

// A terminal that cannot move its cursor gets the characters as they are.
TEST(TerminalsChoice, WithoutCursorMovesTheCharacterIsWrittenAsItIs) {
  EXPECT_EQ(type(family, 10, 80, dumb).echo, family);
}

}  // namespace
