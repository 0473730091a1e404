// What a careless environment or a hostile user does to the game: closed
// descriptors, job control from every side, frozen output, too few
// descriptors, odd keys at a prompt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/pty_session.hpp"
#include "e2e/screen_texts.hpp"
#include "support/case_name.hpp"

namespace {

using testing::Not;

using testing::HasSubstr;

using namespace std::chrono_literals;

using namespace screen_texts;

// The state letter of a process, from /proc (R, S, T, Z...).
TEST(ClosedDescriptors, ClosedStandardInputIsEndOfInput) {
  PtySession game({.close_input = true});
  const termios& before = game.initial_settings();
  EXPECT_TRUE(exited_with(game.wait_exit(3s), 0));
  EXPECT_TRUE(same_settings(before, game.settings()));
  EXPECT_TRUE(game.output().ends_with(leave_screen));
}

TEST(ClosedDescriptors, WithoutATerminalClosedInputAndOutputIsAFailure) {
  PtySession game({.without_terminal = true, .output = PtySession::Options::Output::closed});
  EXPECT_TRUE(exited_with(game.wait_exit(3s), 1));
}

// A shell with job control, the game started from it.
class JobControl : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shell_.wait_for("$ "));
    shell_settings_ = shell_.settings();
  }
  void start(std::string_view how = "") {
    shell_.type(std::string(DADI_BINARY) + std::string(how) + "\n");
  }
  // `kill %1`: the game is gone (the shell reaped it) and the shell has its
  // terminal as it was.
  void kill_job_and_expect_it_gone() {
    const std::optional<pid_t> game = shell_.game_in_shell();
    ASSERT_TRUE(game);
    shell_.type("kill %1\n");
    expect_ended(*game);
  }
  // A game in the background stops as it reaches for the terminal.
  void expect_stopped_by_the_terminal() {
    EXPECT_TRUE(eventually([&] {
      const std::optional<pid_t> game = shell_.game_in_shell();
      return game && process_state(*game) == "T";
    })) << "the game did not stop in the background";
  }
  // Dead: gone, or a zombie the shell has not reaped yet.
  static bool ended(pid_t game) {
    const std::string state = process_state(game);
    return state == "gone" || state == "Z";
  }
  void expect_ended(pid_t game) {
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (!ended(game) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(ended(game)) << "the game is still there: " << process_state(game);
    shell_.type("echo ready\n");
    EXPECT_TRUE(shell_.wait_for("ready\r\n"));
    EXPECT_TRUE(same_settings(shell_settings_, shell_.settings()));
  }

  PtySession shell_{{.in_shell = true}};
  termios shell_settings_{};
};

TEST_F(JobControl, StoppedGameDiesOnKill) {
  start();
  ASSERT_TRUE(shell_.wait_for(menu_prompt));
  shell_.type("\x1a");  // Ctrl-Z
  ASSERT_TRUE(shell_.wait_for("Stopped"));
  ASSERT_TRUE(shell_.wait_for("$ "));
  kill_job_and_expect_it_gone();
}

TEST_F(JobControl, GameStartedInTheBackgroundDiesOnKill) {
  start(" &");
  ASSERT_TRUE(shell_.wait_for("$ "));
  expect_stopped_by_the_terminal();
  kill_job_and_expect_it_gone();
}

TEST_F(JobControl, GameStartedInTheBackgroundDrawsOneMenuOnFg) {
  start(" &");
  ASSERT_TRUE(shell_.wait_for("$ "));
  expect_stopped_by_the_terminal();
  shell_.type("fg\n");
  ASSERT_TRUE(shell_.wait_for(menu_prompt));
  // The guide after it: a second menu would stand before it.
  shell_.type("i\n");
  ASSERT_TRUE(shell_.wait_for(pause_prompt));
  EXPECT_EQ(count(shell_.output(), "Gioco dei Dadi"), 1U) << "a second menu";
  shell_.type("k");
  ASSERT_TRUE(shell_.wait_for(menu_prompt));
  shell_.type("\x03");
  ASSERT_TRUE(shell_.wait_for("$ "));
  EXPECT_TRUE(same_settings(shell_settings_, shell_.settings()));
}

TEST_F(JobControl, UncatchableStopThenFgPaintsTheScreenAgain) {
  start();
  ASSERT_TRUE(shell_.wait_for(menu_prompt));
  const termios game_settings = shell_.settings();
  const std::optional<pid_t> game = shell_.game_in_shell();
  ASSERT_TRUE(game);
  ::kill(*game, SIGSTOP);
  ASSERT_TRUE(shell_.wait_for("Stopped"));
  ASSERT_TRUE(shell_.wait_for("$ "));
  shell_.type("fg\n");
  ASSERT_TRUE(shell_.wait_for(game_colours)) << "the game's screen again";
  ASSERT_TRUE(shell_.wait_for(menu_prompt)) << shell_.unread();
  EXPECT_TRUE(same_settings(game_settings, shell_.settings())) << "the game's mode is back";
  shell_.type("\x03");
  ASSERT_TRUE(shell_.wait_for("$ "));
  EXPECT_TRUE(same_settings(shell_settings_, shell_.settings()));
}

TEST(JobControlSignals, ContinueWithoutAStopChangesNothing) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  for (int sent = 0; sent < 20; ++sent) game.send_signal(SIGCONT);
  // The guide, asked for after them, shows after the one menu: a screen
  // painted again for them would stand before it, or the guide twice.
  game.type("i\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  const std::string screen = game.output();
  EXPECT_EQ(count(screen, "Gioco dei Dadi"), 1U) << screen;
  EXPECT_EQ(count(screen, "Guida al gioco"), 1U) << screen;
}

TEST(FlowControl, CtrlSIsAKeyAndOutputNeverFreezes) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("\x13\n");
  ASSERT_TRUE(game.wait_for("^S")) << "shown as the terminal's line mode shows it";
  ASSERT_TRUE(game.wait_for("Scelta non consentita.", 2s)) << "output goes on";
  EXPECT_FALSE(game.settings().c_iflag & IXON) << "no XON/XOFF in the game's mode";
}

// Output suspended before the game starts: it blocks writing its first
// screen, and a signal then must still put the terminal's settings back.
TEST(FlowControl, SignalWhileEnteringTheGamesModeStillRestores) {
  PtySession game({.output_suspended = true});
  const termios& before = game.initial_settings();
  // In the game's mode, and asleep on its first screen's write.
  ASSERT_TRUE(eventually([&] { return !same_settings(before, game.settings()); }));
  ASSERT_TRUE(game.wait_until_sleeping());
  game.send_signal(SIGTERM);
  EXPECT_TRUE(eventually([&] { return same_settings(before, game.settings()); }))
      << "settings back while output is frozen";
  game.resume_output();
  EXPECT_TRUE(killed_by(game.wait_exit(3s), SIGTERM));
  EXPECT_TRUE(same_settings(before, game.settings()));
  EXPECT_TRUE(game.output().ends_with(leave_screen)) << "and the screen, once output flows";
}

struct ShortageCase {
  const char* name;
  int descriptors;
  std::string_view message;
};

void PrintTo(const ShortageCase& c, std::ostream* out) { *out << c.name; }

class DescriptorShortage : public testing::TestWithParam<ShortageCase> {};

TEST_P(DescriptorShortage, IsAFailureSaidBeforeAnythingIsDrawn) {
#ifdef DADI_SANITIZED
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own before the game starts";
#endif
  PtySession game({.descriptor_limit = GetParam().descriptors});
  const termios& before = game.initial_settings();
  EXPECT_TRUE(exited_with(game.wait_exit(3s), 1));
  EXPECT_EQ(game.output(), std::string(GetParam().message) + ": troppi file aperti\r\n");
  EXPECT_TRUE(same_settings(before, game.settings()));
}

INSTANTIATE_TEST_SUITE_P(Faults, DescriptorShortage,
                         testing::Values(ShortageCase{"NoRoomForTheKeyboard", 3,
                                                      "dadi: impossibile aprire il terminale"},
                                         ShortageCase{"NoRoomForTheResumePipe", 4,
                                                      "dadi: impossibile preparare il terminale"}),
                         case_name);

void at_name_prompt(PtySession& game) {
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("p\n");
  ASSERT_TRUE(game.wait_for("inserisci il tuo nome = "));
}

TEST(KeysAtAPrompt, ControlKeyIsACharacterShownWithACaret) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("\x01\n");
  ASSERT_TRUE(game.wait_for("^A\r\n"));
  EXPECT_TRUE(game.wait_for("Scelta non consentita.", 2s));
}

TEST(KeysAtAPrompt, EscFollowedByAPauseIsIgnoredAndTakesNothingAfterIt) {
  PtySession game;
  at_name_prompt(game);
  game.type("\x1b");
  std::this_thread::sleep_for(300ms);
  game.type("Mario\n");
  EXPECT_TRUE(game.wait_for("Credito Mario = 100")) << game.unread();
}

// The editor moves relative to where the line starts: a line that wraps
// onto more rows is erased in place, and only what changed is rewritten.
TEST(KeysAtAPrompt, ErasingOnAWrappedLineRewritesOnlyWhatChanged) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  const std::string digits(150, '7');
  game.type(digits);
  ASSERT_TRUE(game.wait_for(digits));
  game.type("\x7f\x7f");
  ASSERT_TRUE(game.wait_for("\x1b[J\r\x1b["));
  ASSERT_TRUE(game.wait_for("\x1b[J"));
  const std::string echo = game.output().substr(game.output().find(digits) + digits.size());
  EXPECT_THAT(echo, Not(HasSubstr("7"))) << "the line was written again";
  EXPECT_THAT(echo, Not(HasSubstr("\x1b" "8"))) << "no restore of a saved cursor";
  game.type("\n");
  EXPECT_TRUE(game.wait_for("Scelta non consentita."));
}

}  // namespace
