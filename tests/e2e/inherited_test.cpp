// What the game inherits from whoever started it: descriptors left
// non-blocking, output settings, a terminal left in paste mode, a terminfo
// entry that lies about its parameters, a huge window, little memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/pty_session.hpp"
#include "e2e/screen_texts.hpp"
#include "support/case_name.hpp"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using namespace std::chrono_literals;

using namespace screen_texts;

// From the menu on the screen: E, a key, and a clean end.
void leave_from_the_menu(PtySession& game) {
  game.type("e\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("k");
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
}

// A crashed parent program can leave the terminal non-blocking: a write that
// finds it full then fails with EAGAIN, which is a reason to wait, not to quit.
TEST(NonBlockingOutput, TerminalThatStopsReadingForAWhileLosesNothing) {
  constexpr int guides = 40;  // some 70 KB of screens: more than the terminal holds
  PtySession game({.nonblocking_output = true});
  ASSERT_TRUE(game.wait_for(menu_prompt));
  std::string keys;
  for (int shown = 0; shown < guides; ++shown) keys += "i\nk";
  game.type(keys);
  // Nobody reads the screen meanwhile: the game, its keys all there, sleeps
  // only once the terminal is full.
  ASSERT_TRUE(game.wait_until_sleeping());
  game.type("e\n");
  ASSERT_TRUE(game.wait_for("Arrivederci!", 20s)) << "the game went on to the end";
  game.type("k");
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  EXPECT_EQ(count(game.output(), "Guida al gioco"), static_cast<std::size_t>(guides));
  EXPECT_THAT(game.output(), EndsWith(leave_screen)) << "the shell's screen and colours back";
}

TEST(NonBlockingOutput, PipeWithASlowReaderGetsEveryScreen) {
  constexpr int guides = 400;  // some 600 KB: many times what a pipe holds
  std::string input;
  for (int shown = 0; shown < guides; ++shown) input += "i\n";
  PtySession game({.piped_input = input + "e\n",
                   .without_terminal = true,
                   .nonblocking_output = true});
  // The pipe fills and stays full: the game, its input all there, sleeps
  // for room to write.
  ASSERT_TRUE(game.wait_until_sleeping());
  EXPECT_TRUE(exited_with(game.wait_exit(20s), 0));
  EXPECT_EQ(count(game.output(), "Guida al gioco"), static_cast<std::size_t>(guides));
  EXPECT_THAT(game.output(), HasSubstr("Arrivederci!"));
}

// The game's screens are written with bare line breaks.
struct OutputSetting {
  const char* name;
  tcflag_t off;
};

void PrintTo(const OutputSetting& setting, std::ostream* out) { *out << setting.name; }

class WithOutputSettingOff : public testing::TestWithParam<OutputSetting> {};

TEST_P(WithOutputSettingOff, EachLineStillStartsAtTheLeftAndTheSettingComesBack) {
  const tcflag_t off = GetParam().off;
  PtySession game({.stty = [off](termios& settings) { settings.c_oflag &= ~off; }});
  ASSERT_TRUE(game.wait_for(menu_prompt));
  EXPECT_THAT(game.output(), HasSubstr("Gioco dei Dadi\r\n\r\n"));
  leave_from_the_menu(game);
  EXPECT_TRUE(same_settings(game.initial_settings(), game.settings()));
}

INSTANTIATE_TEST_SUITE_P(Inherited, WithOutputSettingOff,
                         testing::Values(OutputSetting{"NoPostProcessing", OPOST},
                                         OutputSetting{"NoNewLineMapping", ONLCR}),
                         case_name);

// A terminal left in bracketed-paste mode wraps a paste in ESC[200~ ... ESC[201~.
TEST(PasteMode, MarkersAroundAPastedBetAreNoKeyPress) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("g\nAnna\nBruno\n");
  ASSERT_TRUE(game.wait_for("Anna fai la tua puntata = "));
  game.type("10\n");
  ASSERT_TRUE(game.wait_for("Bruno fai la tua puntata = "));
  ASSERT_TRUE(game.type_and_wait_taken("\x1b[200~20\n\x1b[201~"));
  ASSERT_TRUE(game.wait_for("Lancia il dado Anna  "));
  // Taken for a key, the marker would have had the value out after one of
  // the quick build's 30 ms waits; the key after it shows that it would.
  EXPECT_FALSE(game.shows_within("Punteggio totale", 300ms))
      << "the end marker threw Anna's die";
  game.type("z");
  EXPECT_TRUE(game.wait_for("Punteggio totale = "));
}

// A terminfo entry of our own, compiled by tic into a folder of the test's.
class HostileTerminfo : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/dadi-terminfo-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void compile(const std::string& capabilities) {
    const std::string source = folder_ + "/hostile.src";
    std::ofstream(source) << "hostile|a terminal whose entry lies about its parameters,\n"
                          << "\tam, colors#256, cols#80, lines#24,\n"
                          << "\tclear=\\E[H\\E[2J, ed=\\E[J, op=\\E[39;49m,\n"
                          << "\tsmcup=\\E[?1049h, rmcup=\\E[?1049l,\n"
                          << capabilities;
    const std::string command = "tic -o '" + folder_ + "' '" + source + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  PtySession start() {
    return PtySession({.term = "hostile", .terminfo = folder_});
  }

 private:
  std::string folder_;
};

TEST_F(HostileTerminfo, ColourWantingAStringIsNoColour) {
  compile("\tsetaf=\\E[3%p1%sm, setab=\\E[4%p1%dm,\n"
          "\tcuu=\\E[%p1%dA, cuf=\\E[%p1%dC,\n");
  PtySession game = start();
  ASSERT_TRUE(game.wait_for(menu_prompt, 5s)) << game.output();
  EXPECT_THAT(game.output(), Not(HasSubstr("\x1b[4"))) << "no half of the colours";
  leave_from_the_menu(game);
}

TEST_F(HostileTerminfo, CursorMoveWantingAStringIsNoCursorMove) {
  compile("\tsetaf=\\E[3%p1%dm, setab=\\E[4%p1%dm,\n"
          "\tcuu=\\E[%p1%sA, cuf=\\E[%p1%dC,\n");
  PtySession game = start();
  ASSERT_TRUE(game.wait_for(menu_prompt, 5s)) << game.output();
  game.type(std::string(150, 'x'));  // wraps onto the next row
  ASSERT_TRUE(game.wait_for(std::string(150, 'x').substr(100)));
  game.type("\x15" "g\n");  // Ctrl-U erases the wrapped line
  ASSERT_TRUE(game.wait_for("Giocatore 1 inserisci il tuo nome = ")) << game.unread();
  game.send_signal(SIGTERM);
  EXPECT_TRUE(killed_by(game.wait_exit(), SIGTERM)) << "alive until told to end";
}

// What the game remembers of a screen, to paint it again, does not grow with
// the window.
TEST(Memory, HugeWindowInLittleMemoryPlays) {
#ifdef DADI_SANITIZED
  GTEST_SKIP() << "the sanitizers' runtime reserves far more address space than the limit";
#else
  PtySession game({.rows = 2000, .columns = 2000, .address_space_limit = 8 << 20});
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("i\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("k");
  ASSERT_TRUE(game.wait_for(menu_prompt));
  leave_from_the_menu(game);
#endif
}

// Before main, the program is the system's: too little memory to load it at
// all, or for the C library's own start.
[[maybe_unused]] bool failed_before_the_game_began(const std::optional<int>& status,
                                                   const std::string& output) {
  return (killed_by(status, SIGSEGV) && output.empty()) ||
         output == "Fatal glibc error: Cannot allocate TLS block\r\n";
}

// From too little memory to load the program at all up to enough to play:
// at every limit on the way, the game ends the game's way (its message,
// status 1, the terminal as it was); never an abort in another language,
// never a silent end.
TEST(Memory, RunningOutAnywhereEndsTheGameWithItsOwnMessage) {
#ifdef DADI_SANITIZED
  GTEST_SKIP() << "the sanitizers' runtime reserves far more address space than the limit";
#else
  bool played = false;
  int ran_out = 0;
  for (rlim_t limit = 1 << 20; !played && limit <= 16 << 20; limit += 32 << 10) {
    PtySession game({.address_space_limit = limit});
    std::optional<int> status = game.wait_exit(300ms);
    // Alive: at the menu, or running out a little later on a busy machine.
    if (!status && game.wait_for(menu_prompt)) {
      leave_from_the_menu(game);
      played = true;
      continue;
    }
    if (!status) status = game.wait_exit(5s);
    ASSERT_TRUE(status) << limit << ": neither the menu nor an end";
    if (failed_before_the_game_began(status, game.output())) continue;
    EXPECT_TRUE(exited_with(status, 1)) << limit << ": " << game.output();
    EXPECT_THAT(game.output(), EndsWith("dadi: memoria esaurita\r\n")) << limit;
    EXPECT_TRUE(same_settings(game.initial_settings(), game.settings())) << limit;
    ++ran_out;
  }
  EXPECT_GT(ran_out, 0) << "no limit let the game start and then run out";
  EXPECT_TRUE(played);
#endif
}

}  // namespace
