/*
 * Brings the game, running on a pseudo-terminal, to each place where it blocks and then disturbs
 * it with a signal, a stop and continue through a shell, or a closed terminal. One table of
 * blocking points feeds the three parameterized suites, and each test runs the point's reach
 * function before it disturbs anything. Where the terminal survives, its settings must come back
 * as they were. The last two tests need no blocking point: there standard output is closed or a
 * broken pipe.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_session.hpp"
#include "e2e/screen_texts.hpp"
#include "support/case_name.hpp"

namespace {

using namespace std::chrono_literals;

using namespace screen_texts;

// The places where the game blocks, and how a player gets it there.
struct BlockingPoint {
  const char* name;
  std::function<void(PtySession&)> reach;
  std::string_view on_screen;  // shows there, and again when the screen is painted anew
  bool real_waits = false;     // the game's own 1.5 s, to be caught inside one
};

void PrintTo(const BlockingPoint& point, std::ostream* out) { *out << point.name; }

void at_line_read(PtySession& game) { ASSERT_TRUE(game.wait_for(menu_prompt)); }

void at_pause(PtySession& game) {
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("i\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
}

void at_key_read(PtySession& game) {
  ASSERT_TRUE(game.wait_for(menu_prompt));
  // Three lines go in at once: the menu choice, the name and 10. The prompt with Anna's name shows
  // that they were taken.
  game.type("p\nAnna\n10\n");
  ASSERT_TRUE(game.wait_for("Lancia il dado Anna  "));
}

void in_a_wait(PtySession& game) {
  at_key_read(game);
  // Taken, the key starts the 1500 ms wait.
  ASSERT_TRUE(game.type_and_wait_taken("k"));
}

// Rows without a fourth value leave real_waits false. Only Wait sets it, since the disturbance has
// to land before the wait runs out.
const BlockingPoint blocking_points[] = {
    {"LineRead", at_line_read, menu_prompt},
    {"Pause", at_pause, pause_prompt},
    {"KeyRead", at_key_read, "Lancia il dado Anna  "},
    {"Wait", in_a_wait, "Punteggio totale = ", true},
};

struct SignalCase {
  BlockingPoint point;
  int signal_number;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.point.name << " " << sigabbrev_np(c.signal_number);
}

class SignalAtABlockingPoint : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalAtABlockingPoint, EndsTheGameWithTheTerminalAsItWas) {
  PtySession game({.real_waits = GetParam().point.real_waits});
  const termios& before = game.initial_settings();
  GetParam().point.reach(game);
  game.send_signal(GetParam().signal_number);
  const std::optional<int> status = game.wait_exit(3s);
  ASSERT_TRUE(status) << "the game did not end";
  // The game must die of the signal itself; an exit with a status of its own does not pass.
  EXPECT_TRUE(killed_by(status, GetParam().signal_number));
  EXPECT_TRUE(same_settings(before, game.settings()));
  // leave_screen has to be the very last output: anything written after it fails the test.
  EXPECT_TRUE(game.output().ends_with(leave_screen)) << "colours and screen put back";
}

std::vector<SignalCase> signal_cases() {
  std::vector<SignalCase> cases;
  for (const BlockingPoint& point : blocking_points) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
      cases.push_back({point, signal_number});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, SignalAtABlockingPoint, testing::ValuesIn(signal_cases()),
                         [](const auto& param_info) {
                           // sigabbrev_np drops the SIG, so Pause with SIGINT becomes PauseINT.
                           // Test names take no spaces, unlike the text PrintTo writes.
                           return std::string(param_info.param.point.name) +
                                  sigabbrev_np(param_info.param.signal_number);
                         });

// Ctrl-Z and fg, through a shell with job control.
class StopAndContinue : public testing::TestWithParam<BlockingPoint> {};

TEST_P(StopAndContinue, GivesTheShellItsTerminalAndTakesItBack) {
  PtySession shell({.in_shell = true});
  ASSERT_TRUE(shell.wait_for("$ "));
  const termios shell_settings = shell.settings();
  // The shell starts the game from a typed path, so the binary with real waits is chosen here and
  // not by a session option.
  shell.type(std::string(GetParam().real_waits ? DADI_REAL_WAITS_BINARY : DADI_BINARY) + "\n");
  GetParam().reach(shell);
  const termios game_settings = shell.settings();
  EXPECT_FALSE(game_settings.c_lflag & (ICANON | ECHO));

  shell.type("\x1a");  // Ctrl-Z
  ASSERT_TRUE(shell.wait_for("Stopped"));
  // The prompt shows that the shell has the terminal back; settings read earlier could still be
  // the game's.
  ASSERT_TRUE(shell.wait_for("$ "));
  EXPECT_TRUE(same_settings(shell_settings, shell.settings())) << "a normal terminal while stopped";
  // The shell has written its own text since, so leave_screen is looked for anywhere, not at the
  // end.
  EXPECT_NE(shell.output().rfind(leave_screen), std::string::npos);

  shell.type("fg\n");
  ASSERT_TRUE(shell.wait_for(GetParam().on_screen))
      << "the screen is painted again; after fg:\n" << shell.unread();
  EXPECT_TRUE(same_settings(game_settings, shell.settings())) << "the game's mode is back";

  shell.type("\x03");  // Ctrl-C
  ASSERT_TRUE(shell.wait_for("$ "));
  EXPECT_TRUE(same_settings(shell_settings, shell.settings()));
  shell.type("exit\n");
  EXPECT_TRUE(shell.wait_exit());
}

INSTANTIATE_TEST_SUITE_P(Faults, StopAndContinue, testing::ValuesIn(blocking_points),
                         case_name);

class TerminalClosedUnderTheGame : public testing::TestWithParam<BlockingPoint> {};

TEST_P(TerminalClosedUnderTheGame, HangUpEndsIt) {
  PtySession game({.real_waits = GetParam().real_waits});
  GetParam().reach(game);
  game.close_terminal();
  const std::optional<int> status = game.wait_exit(3s);
  ASSERT_TRUE(status) << "the game did not end";
  // The settings are not compared here, as the terminal is gone; what counts is death by SIGHUP
  // and not an exit.
  EXPECT_TRUE(killed_by(status, SIGHUP)) << "wait status " << *status << ", output:\n"
                                         << game.output();
}

TEST_P(TerminalClosedUnderTheGame, WithHangUpIgnoredFailingReadsAndWritesEndIt) {
  // With SIGHUP ignored, only failing reads and writes can tell the game that its terminal is
  // gone. Any exit status will do, but not death by a signal.
  PtySession game({.ignore_hangup = true, .real_waits = GetParam().real_waits});
  GetParam().reach(game);
  game.close_terminal();
  const std::optional<int> status = game.wait_exit(5s);
  ASSERT_TRUE(status) << "the game did not end: it must not spin on a dead terminal";
  EXPECT_TRUE(WIFEXITED(*status));
}

INSTANTIATE_TEST_SUITE_P(Faults, TerminalClosedUnderTheGame, testing::ValuesIn(blocking_points),
                         case_name);

TEST(OutputGone, ClosedStandardOutputEndsTheGameWithAFailure) {
  PtySession game({.output = PtySession::Options::Output::closed});
  const termios& before = game.initial_settings();
  const std::optional<int> status = game.wait_exit(3s);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_TRUE(exited_with(status, 1));
  EXPECT_TRUE(same_settings(before, game.settings()));
  // The message still reaches the terminal, as only standard output is closed.
  EXPECT_TRUE(game.output().ends_with(
      "dadi: impossibile scrivere sull'uscita standard: descrittore non valido\r\n"))
      << game.output();
}

TEST(OutputGone, BrokenPipeEndsTheGameWithTheTerminalAsItWas) {
  PtySession game({.output = PtySession::Options::Output::broken_pipe});
  const termios& before = game.initial_settings();
  const std::optional<int> status = game.wait_exit(3s);
  ASSERT_TRUE(status) << "the game did not end";
  // Writing to a pipe without a reader raises SIGPIPE. The game must still die of it, but with the
  // settings already restored.
  EXPECT_TRUE(killed_by(status, SIGPIPE));
  EXPECT_TRUE(same_settings(before, game.settings()));
}

}  // namespace
