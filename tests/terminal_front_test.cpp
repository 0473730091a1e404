#include "console/front/terminal_front.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.hpp"
#include "console/screen/shown_screen.hpp"
#include "support/model_port.hpp"
#include "support/virtual_terminal.hpp"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The front end on a model terminal `columns` by `rows`, its screen just
// cleared: what the game writes goes to `out`.
struct Front {
  Front(std::size_t columns, std::size_t rows) : port(columns, rows) { front.clear_screen(); }

  std::string read_line() {
    out.flush();
    char line[4096];
    return std::string(line, front.read_line(line, sizeof line));
  }
  std::size_t key_presses() {
    out.flush();
    std::size_t presses = 0;
    while (front.read_key_press()) ++presses;
    return presses;
  }
  std::vector<std::string> rows() { return port.screen().shown_rows(); }

  ModelPort port;
  TerminalFront front;
  std::ostream out{&front.output()};
};

constexpr char family[] = "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";
constexpr char erase[] = "\x7f";

struct EraseCase {
  const char* name;
  std::string first;     // typed before a pause
  std::string then;      // typed after it
  std::string line;      // what the game takes
  std::vector<std::string> rows;
};

void PrintTo(const EraseCase& c, std::ostream* out) { *out << c.name; }

class LineAtARowsEnd : public testing::TestWithParam<EraseCase> {};

// A window 20 wide: "nome = " leaves 13 cells on its row.
TEST_P(LineAtARowsEnd, ShowsWhatTheGameTakes) {
  const EraseCase& c = GetParam();
  Front f(20, 6);
  f.out << "nome = ";
  f.port.type(c.first);
  f.port.pause();
  f.port.type(c.then);
  EXPECT_EQ(f.read_line(), c.line);
  EXPECT_EQ(f.rows(), c.rows);
  // The next text starts on the row after the line, at its start.
  EXPECT_EQ(f.port.screen().cursor_row(), c.rows.size());
  EXPECT_EQ(f.port.screen().cursor_column(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineAtARowsEnd,
    testing::Values(
        EraseCase{"ErasedBackOverTheWrap", "abcdefghijklmnop", std::string(6, '\x7f') + "XY\r",
                  "abcdefghijXY\n", {"nome = abcdefghijXY"}},
        EraseCase{"ErasedToAFullRow", "abcdefghijklmn", std::string(erase) + "\r",
                  "abcdefghijklm\n", {"nome = abcdefghijklm"}},
        EraseCase{"KilledAfterTwoRows", "abcdefghijklmnopqrstuvwxyz0123", "\x15Ugo\r", "Ugo\n",
                  {"nome = Ugo"}},
        EraseCase{"WordErasedAcrossTheWrap", "Mario Rossiiiiiiii", "\x17" "Bo\r", "Mario Bo\n",
                  {"nome = Mario Bo"}}),
    case_name);

TEST(NewWidth, MidLineLaysTheScreenAndTheLineOutAgain) {
  Front f(40, 8);
  f.out << "Giocatore 1 inserisci il tuo nome = ";
  f.port.type("Mario");
  f.port.resize(20, 8);
  f.port.type(" Rossi\r");
  EXPECT_EQ(f.read_line(), "Mario Rossi\n");
  EXPECT_THAT(f.rows(), ElementsAre("Giocatore 1", "inserisci il tuo", "nome = Mario Rossi"));
}

TEST(NewWidth, DuringAKeyReadLaysTheScreenOutAgain) {
  Front f(40, 8);
  f.out << "Premi un tasto per continuare . . . ";
  f.port.resize(16, 8);
  f.port.type("x");
  EXPECT_EQ(f.key_presses(), 1U);
  EXPECT_THAT(f.rows(), ElementsAre("Premi un tasto", "per continuare .", ". ."));
}

TEST(KeyCutShort, AnEscWithNothingAfterItIsOnePress) {
  Front f(80, 24);
  f.port.type("\x1b");
  f.port.pause();
  f.port.type("x");
  // Read as one key with the x, it would be Alt+x: one press, not two.
  EXPECT_EQ(f.key_presses(), 2U);
}

TEST(KeyCutShort, InALineEndsAsItStands) {
  Front f(80, 24);
  f.out << "nome = ";
  f.port.type("Ma\x1b");
  f.port.pause();
  f.port.type("rio\r");
  EXPECT_EQ(f.read_line(), "Mario\n");
  EXPECT_THAT(f.rows(), ElementsAre("nome = Mario"));
}

// A prompt whose width is the terminal's choice: the model draws the family
// in 2 cells, where another terminal takes 6. The terminal is never asked
// where it ended (the model takes a request for a fault): the prompt's row
// is written again as the game counts the family, in 6 cells.
struct FamilyPrompt : Front {
  FamilyPrompt() : Front(40, 6) { out << family << " fai la tua puntata = "; }
};
constexpr char family_prompt_as_counted[] = "##     fai la tua puntata = ";

TEST(PromptOfTheTerminalsWidth, RowShowsTheLineTaken) {
  FamilyPrompt f;
  f.port.type("10\r");  // typed ahead
  f.port.pause();
  f.port.type(std::string("25") + erase + "\r");
  EXPECT_EQ(f.read_line(), "10\n");
  f.out << family << " fai la tua puntata = ";
  EXPECT_EQ(f.read_line(), "2\n");
  EXPECT_THAT(f.rows(), ElementsAre(std::string(family_prompt_as_counted) + "10",
                                    std::string(family_prompt_as_counted) + "2"));
}

struct ReportShapedCase {
  const char* name;
  std::string key;
};

void PrintTo(const ReportShapedCase& c, std::ostream* out) { *out << c.name; }

class ReportShapedKey : public testing::TestWithParam<ReportShapedCase> {};

// xterm sends Shift+F3 and Ctrl+F3 as CSI 1;2R and CSI 1;5R, konsole as
// SS3 2 R and SS3 5 R; a report that nobody asked for has that shape too,
// in 7-bit or 8-bit form.
TEST_P(ReportShapedKey, IsOneKeyPress) {
  Front f(80, 24);
  f.port.type(GetParam().key);
  EXPECT_EQ(f.key_presses(), 1U);
}

TEST_P(ReportShapedKey, InALineLeavesTheLineAsItShows) {
  FamilyPrompt f;
  f.port.type("Mario");
  f.port.pause();
  f.port.type(GetParam().key + erase + "\r");
  EXPECT_EQ(f.read_line(), "Mari\n");
  EXPECT_THAT(f.rows(), ElementsAre(std::string(family_prompt_as_counted) + "Mari"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReportShapedKey,
    testing::Values(ReportShapedCase{"ShiftF3", "\x1b[1;2R"},
                    ReportShapedCase{"CtrlF3", "\x1b[1;5R"},
                    ReportShapedCase{"KonsoleShiftF3", "\x1bO2R"},
                    ReportShapedCase{"KonsoleCtrlF3", "\x1bO5R"},
                    ReportShapedCase{"Ss3WithParameters", "\x1bO1;2R"},
                    ReportShapedCase{"Unasked", "\x1b[99999;99999R"},
                    ReportShapedCase{"EightBit", "\x9b" "6;36R"},
                    ReportShapedCase{"EightBitInUtf8", "\xc2\x9b" "14;36R"}),
    case_name);

// A prompt keeps its answer's room beside its label: at every width where
// the label and the answer fit a row together, the value typed is whole on
// its label's row, and no word of the prompt is cut.
struct PromptCase {
  const char* name;
  std::string prompt;
  std::size_t room;
  std::string typed;
  std::string label;
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class ValueBesideItsLabel : public testing::TestWithParam<PromptCase> {};

TEST_P(ValueBesideItsLabel, AtEveryWidth) {
  const PromptCase& c = GetParam();
  const std::string labelled = c.label + " " + c.typed;
  for (std::size_t width = labelled.size(); width <= 80; ++width) {
    SCOPED_TRACE(width);
    Front f(width, 24);
    f.out << c.prompt;
    f.front.output().leave_room(c.room);
    f.port.type(c.typed + "\r");
    EXPECT_EQ(f.read_line(), c.typed + "\n");
    const std::vector<std::string> rows = f.rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.back().ends_with(labelled)) << rows.back();
    // Every word of the prompt whole on a row.
    std::string joined;
    for (const std::string& row : rows) joined += row + " ";
    for (const char* word : {"inserisci", "puntata", "Massimiliano"}) {
      if (c.prompt.find(word) != std::string::npos) {
        EXPECT_NE(joined.find(std::string(" ") + word + " "), std::string::npos) << word;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, ValueBesideItsLabel,
    testing::Values(
        PromptCase{"Name", "\n\n\tGiocatore 1 inserisci il tuo nome = ", 19, "Massimiliano Rossix",
                   "nome ="},
        PromptCase{"Bet", "\n\n\tMassimiliano Rossi fai la tua puntata = ", 3, "100", "puntata ="}),
    case_name);

// A screen taller than a low window shows whole with fewer blank rows:
// first none before its title, then one of each run, then none; a window
// tall enough shows it as written.
const std::string last_throw =
    "\n\t\t\t\t   Partita\n\n \t\t\t\tLancio numero 5\n\n\t\t\t      Credito Mario = 100"
    "\n\n\t\tPunteggio Mario = 11 -- Punteggio Computer = 15\n\n\n Lancia il dado Mario  3"
    "\n\n Punteggio totale = 14\n\n\n Lancia il dado computer 2\n\n Punteggio totale = 17";
const std::string set_end = last_throw +
    "\n\n Il vincitore e' il computer\n\n\t\t\tCredito Mario = 90"
    "\n\n\tDigitare 1 e premere invio per continuare la partita, 2 per terminare.";

enum class Kept { all, none_leading, one_per_run, none };

const XtermMoves xterm_moves;

// The rows of `text` on a window `width` wide and tall enough, with the
// blank rows `kept` keeps.
std::vector<std::string> rows_keeping(const std::string& text, std::size_t width, Kept kept) {
  VirtualTerminal tall(width, 200);
  ShownScreen shown(xterm_moves);
  tall.write(shown.write(text, width, 200));
  std::vector<std::string> rows;
  bool text_seen = false;
  for (const std::string& row : tall.shown_rows()) {
    const bool blank = row.empty();
    const bool keep = !blank || kept == Kept::all ||
                      (kept == Kept::none_leading && text_seen) ||
                      (kept == Kept::one_per_run && text_seen && !rows.back().empty());
    if (keep) rows.push_back(row);
    text_seen = text_seen || !blank;
  }
  return rows;
}

// The rows a window `columns` by `rows` shows of `text`: with the fewest
// blank rows dropped that show it whole, or none at all.
std::vector<std::string> whole_in(const std::string& text, std::size_t columns, std::size_t rows) {
  for (const Kept kept : {Kept::all, Kept::none_leading, Kept::one_per_run}) {
    std::vector<std::string> shown = rows_keeping(text, columns, kept);
    if (shown.size() <= rows) return shown;
  }
  return rows_keeping(text, columns, Kept::none);
}

struct LowCase {
  const char* name;
  const std::string* text;
  std::size_t columns;
  std::size_t rows;
};

void PrintTo(const LowCase& c, std::ostream* out) { *out << c.name; }

class LowWindow : public testing::TestWithParam<LowCase> {};

TEST_P(LowWindow, ShowsTheScreenWhole) {
  const LowCase& c = GetParam();
  Front f(c.columns, c.rows);
  // Written as the game writes it: a piece at a time.
  for (std::size_t at = 0; at < c.text->size(); at += 7) {
    f.out << c.text->substr(at, 7);
    f.out.flush();
  }
  const std::vector<std::string> shown = f.rows();
  EXPECT_EQ(shown, whole_in(*c.text, c.columns, c.rows));
  EXPECT_LE(shown.size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LowWindow,
    testing::Values(LowCase{"ThrowAt80By25", &last_throw, 80, 25},
                    LowCase{"SetEndAt80By25", &set_end, 80, 25},
                    LowCase{"SetEndAt80By24", &set_end, 80, 24},
                    LowCase{"ThrowAt80By17", &last_throw, 80, 17},
                    LowCase{"ThrowAt80By16", &last_throw, 80, 16},
                    LowCase{"SetEndAt80By16", &set_end, 80, 16},
                    LowCase{"ThrowAt46By16", &last_throw, 46, 16},
                    LowCase{"SetEndAt46By16", &set_end, 46, 16},
                    LowCase{"SetEndAt40By20", &set_end, 40, 20}),
    case_name);

// At 80 by 24 and larger the bytes are the game's own.
TEST(LowWindow, TallEnoughTakesTheBytesAsWritten) {
  for (const std::size_t rows : {24U, 25U, 50U}) {
    ModelPort port(80, rows);
    TerminalFront front;
    std::ostream out(&front.output());
    out << set_end;
    out.flush();
    EXPECT_EQ(port.shown(), set_end) << rows;
  }
}

// Made lower at a key read, then taller: laid out again each time, the
// blank rows going and coming back.
TEST(LowWindow, LowerThenTallerLaysTheScreenOutAgain) {
  Front f(80, 25);
  f.out << set_end;
  f.out.flush();
  f.port.resize(80, 16);
  f.port.type(" ");
  EXPECT_TRUE(f.front.read_key_press());
  EXPECT_EQ(f.rows(), rows_keeping(set_end, 80, Kept::none));
  f.port.resize(80, 25);
  f.port.type(" ");
  EXPECT_TRUE(f.front.read_key_press());
  EXPECT_EQ(f.rows(), rows_keeping(set_end, 80, Kept::all));
}

}  // namespace

namespace {

const std::string two_players = "\n\n\tPartita a due giocatori \n\n";
const std::string first_name = "\n\tGiocatore 1 inserisci il tuo nome = ";
const std::string second_name = "\n\tGiocatore 2 inserisci il tuo nome = ";
constexpr std::size_t name_bytes = 19;

// The game's prompts as it asks them: the text, then the answer expected.
void ask_name(Front& f, const std::string& prompt) {
  f.out << prompt;
  f.out.flush();
  f.front.expect_line(name_bytes, name_bytes);
}

void ask_bet(Front& f, const std::string& name) {
  f.out << "\n\n\n\t " << name << " fai la tua puntata = ";
  f.out.flush();
  f.front.expect_line(4, 0);  // the credit's digits and a minus sign
}

// A screen at rest, a typed line ended, is the screen a fresh paint of it
// shows: nothing left laid out for an answer that has come.
std::vector<std::string> painted_afresh(Front& f) {
  f.front.paint_again();
  return f.rows();
}

TEST(SettledScreen, EqualsAFreshPaintAfterAName) {
  for (const std::size_t width : {26U, 27U, 40U, 49U, 55U, 62U, 80U}) {
    for (const std::string name : {"Anna", "Massimiliano Rossi"}) {
      SCOPED_TRACE(testing::Message() << name << " at " << width);
      Front f(width, 24);
      f.out << two_players;
      ask_name(f, first_name);
      f.port.type(name + "\r");
      EXPECT_EQ(f.read_line(), name + "\n");
      const std::vector<std::string> settled = f.rows();
      EXPECT_EQ(settled, painted_afresh(f));
    }
  }
}

// The name's room puts its prompt on the window's last row: Enter scrolls
// the window, and the row laid out again without the room fits it after
// all. The screen at rest shows its top again, as a fresh paint does.
TEST(SettledScreen, EnterOnTheWindowsLastRowScrollsNothingAway) {
  Front f(40, 7);
  f.out << two_players;
  ask_name(f, first_name);
  f.port.type("Anna\r");
  EXPECT_EQ(f.read_line(), "Anna\n");
  const std::vector<std::string> settled = f.rows();
  EXPECT_EQ(settled, painted_afresh(f));
  ASSERT_GE(settled.size(), 3U);
  EXPECT_EQ(settled[2], "        Partita a due giocatori");
}

TEST(SettledScreen, NameRowJoinedAtFortyColumns) {
  Front f(40, 24);
  f.out << two_players;
  ask_name(f, first_name);
  f.port.type("Anna\r");
  f.read_line();
  EXPECT_EQ(f.rows().back(), "Giocatore 1 inserisci il tuo nome = Anna");
}

// Typed with a flag (the model draws it in 4 cells, the game counts 2),
// then narrowed: the row is laid out as any row, no word cut.
TEST(SettledScreen, TypedRowWithAFlagIsLaidOutAfterANewWidth) {
  const std::string flag = "\xf0\x9f\x87\xae\xf0\x9f\x87\xb9";
  Front f(80, 24);
  f.out << two_players;
  ask_name(f, first_name);
  f.port.type("Bo" + flag + "\r");
  EXPECT_EQ(f.read_line(), "Bo" + flag + "\n");
  ask_name(f, second_name);
  f.port.resize(26, 24);
  f.port.type("Zed\r");
  EXPECT_EQ(f.read_line(), "Zed\n");
  EXPECT_THAT(f.rows(), testing::Contains("Giocatore 1 inserisci il"));
  EXPECT_THAT(f.rows(), testing::Contains("tuo nome = Bo####"));
}

// The room kept for an answer counts when blank rows give way: a screen
// that fits without them keeps its title on the window.
struct LowPromptCase {
  const char* name;
  std::size_t columns;
  std::size_t rows;
  std::vector<std::string> names_typed;  // before the prompt looked at
  std::string title;
};

void PrintTo(const LowPromptCase& c, std::ostream* out) { *out << c.name; }

class LowWindowPrompt : public testing::TestWithParam<LowPromptCase> {};

TEST_P(LowWindowPrompt, KeepsTheTitle) {
  const LowPromptCase& c = GetParam();
  Front f(c.columns, c.rows);
  f.out << two_players;
  ask_name(f, first_name);
  for (std::size_t k = 0; k < c.names_typed.size(); ++k) {
    f.port.type(c.names_typed[k] + "\r");
    EXPECT_EQ(f.read_line(), c.names_typed[k] + "\n");
    if (k == 0) ask_name(f, second_name);
  }
  if (c.names_typed.size() == 2) {
    f.front.clear_screen();
    f.out << "\n\n\t\tCredito " << c.names_typed[0] << " = 100 -- Credito " << c.names_typed[1]
          << " = 100";
    ask_bet(f, c.names_typed[0]);
  }
  const std::vector<std::string> rows = f.rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().substr(rows.front().find_first_not_of(' ')), c.title);
  EXPECT_LE(rows.size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LowWindowPrompt,
    testing::Values(
        LowPromptCase{"FirstNameAt40By3", 40, 3, {}, "Partita a due giocatori"},
        LowPromptCase{"FirstNameAt40By4", 40, 4, {}, "Partita a due giocatori"},
        LowPromptCase{"SecondNameAt40By6", 40, 6, {"Anna"}, "Partita a due giocatori"},
        LowPromptCase{"BetAt26By4", 26, 4, {"Bo", "Zed"}, "Credito Bo = 100 --"}),
    case_name);

// -100, which the game takes on a credit of 100, stays beside its label.
TEST(ValueBesideItsLabel, NegativeBetKeepsItsMinusSign) {
  for (const std::size_t width : {38U, 46U}) {
    SCOPED_TRACE(width);
    Front f(width, 24);
    f.out << "\n\n\t\t\tCredito Anna = 100";
    ask_bet(f, "Anna");
    f.port.type("-100\r");
    EXPECT_EQ(f.read_line(), "-100\n");
    EXPECT_EQ(f.port.screen().rows_wrapped(), 0U) << "the bet wrapped as it was typed";
    EXPECT_THAT(f.rows().back(), testing::EndsWith("Anna fai la tua puntata = -100"));
  }
}

}  // namespace
