#include "console/front/terminal_front.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.hpp"
#include "support/model_port.hpp"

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
// in 2 cells, where another terminal takes 6.
struct FamilyPrompt : Front {
  FamilyPrompt() : Front(40, 6) { out << family << " fai la tua puntata = "; }
};

TEST(CursorAnswer, BelongsToTheLineThatAskedIt) {
  FamilyPrompt f;
  f.port.type("10\r");  // typed ahead: at the terminal before the request, answered after
  f.port.pause();
  f.port.type(std::string("25") + erase + "\r");
  EXPECT_EQ(f.read_line(), "10\n");
  f.out << "Bob fai la tua puntata = ";
  EXPECT_EQ(f.read_line(), "2\n");
  EXPECT_THAT(f.rows(), ElementsAre("## fai la tua puntata = 10", "Bob fai la tua puntata = 2"));
}

TEST(CursorAnswer, KeysTypedBeforeItWaitForIt) {
  FamilyPrompt f;
  f.port.type("25");
  f.port.pause();
  f.port.type(std::string(erase) + "\r");
  EXPECT_EQ(f.read_line(), "2\n");
  EXPECT_THAT(f.rows(), ElementsAre("## fai la tua puntata = 2"));
}

struct ReportShapedCase {
  const char* name;
  std::string key;
};

void PrintTo(const ReportShapedCase& c, std::ostream* out) { *out << c.name; }

class ReportShapedKey : public testing::TestWithParam<ReportShapedCase> {};

// xterm sends Shift+F3 and Ctrl+F3 as CSI 1;2R and CSI 1;5R; a report that
// nobody asked for has that shape too.
TEST_P(ReportShapedKey, IsAKeyPress) {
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
  EXPECT_THAT(f.rows(), ElementsAre("## fai la tua puntata = Mari"));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReportShapedKey,
                         testing::Values(ReportShapedCase{"ShiftF3", "\x1b[1;2R"},
                                         ReportShapedCase{"CtrlF3", "\x1b[1;5R"},
                                         ReportShapedCase{"Unasked", "\x1b[99999;99999R"}),
                         case_name);

// Without an answer the prompt's row is written again as the game counts
// it (the family in 6 cells), so that an erase lands where the line is.
TEST(CursorAnswer, NeverComingLeavesTheRowShowingTheLine) {
  FamilyPrompt f;
  f.port.answer_requests(false);
  f.port.type("25");
  f.port.pause();
  f.port.type(std::string(erase) + "\r");
  EXPECT_EQ(f.read_line(), "2\n");
  EXPECT_THAT(f.rows(), ElementsAre("##     fai la tua puntata = 2"));
}

}  // namespace
