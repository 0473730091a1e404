#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <ostream>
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

void leave_through_farewell(PtySession& game) {
  game.type("e\n");
  ASSERT_TRUE(game.wait_for("Fine del programma"));
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("k");
}

TEST(Terminal, FarewellEndsWithStatusZeroAndTheTerminalAsItWas) {
  PtySession game;
  const termios& before = game.initial_settings();
  ASSERT_TRUE(game.wait_for(menu_prompt));
  const termios during = game.settings();
  EXPECT_FALSE(during.c_lflag & ECHO) << "keys pressed between reads must not echo";
  EXPECT_FALSE(during.c_lflag & ICANON);
  EXPECT_TRUE(during.c_lflag & ISIG) << "Ctrl-C must still work";
  leave_through_farewell(game);
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  EXPECT_TRUE(same_settings(before, game.settings()));
  const std::string& screen = game.output();
  EXPECT_TRUE(screen.starts_with(enter_screen));
  EXPECT_THAT(screen, HasSubstr(game_colours));
  EXPECT_TRUE(screen.ends_with(leave_screen)) << screen;
  EXPECT_EQ(count(screen.substr(0, screen.find("Fine del programma")), "Gioco dei Dadi"), 1U)
      << "the menu is drawn once";
}

TEST(Terminal, EndOfInputAtTheMenuEndsAtOnceWithStatusZero) {
  PtySession game;
  const termios& before = game.initial_settings();
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("\x04");  // Ctrl-D on an empty line
  EXPECT_TRUE(exited_with(game.wait_exit(2s), 0));
  EXPECT_TRUE(same_settings(before, game.settings()));
  EXPECT_TRUE(game.output().ends_with(leave_screen));
}

class FatalSignal : public testing::TestWithParam<int> {};

TEST_P(FatalSignal, RestoresTheTerminalAndDiesOfTheSignal) {
  PtySession game;
  const termios& before = game.initial_settings();
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.send_signal(GetParam());
  EXPECT_TRUE(killed_by(game.wait_exit(), GetParam()));
  EXPECT_TRUE(same_settings(before, game.settings()));
  EXPECT_TRUE(game.output().ends_with(leave_screen));
}

// Every signal whose default action ends a process, crashes included.
INSTANTIATE_TEST_SUITE_P(Signals, FatalSignal,
                         testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS,
                                         SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM,
                                         SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
                                         SIGIO, SIGPWR, SIGSYS, SIGRTMIN, SIGRTMAX),
                         [](const auto& param_info) {
                           const char* name = sigabbrev_np(param_info.param);
                           return name != nullptr ? std::string(name)
                                                  : "RT" + std::to_string(param_info.param);
                         });

TEST(Terminal, CtrlCAtAKeyReadInterruptsTheGame) {
  PtySession game;
  const termios& before = game.initial_settings();
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("i\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("\x03");
  EXPECT_TRUE(killed_by(game.wait_exit(), SIGINT));
  EXPECT_TRUE(same_settings(before, game.settings()));
}

TEST(Terminal, LineBeingTypedIsEchoed) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("   ");
  EXPECT_TRUE(game.wait_for("   "));
  game.type("i\n");
  ASSERT_TRUE(game.wait_for("i\r\n"));
  ASSERT_TRUE(game.wait_for("Guida al gioco"));
}

TEST(Terminal, KeyReadWaitsForANewKeyWhateverWaitsInStandardInput) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("i\n");  // the line break stays waiting in standard input
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("e");  // taken by the pause: never becomes a menu choice
  ASSERT_TRUE(game.wait_for(menu_prompt));
  // Had the pause taken the line break, or the e been a choice, the menu's
  // line would not be the farewell's.
  leave_through_farewell(game);
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  EXPECT_EQ(count(game.output(), "Fine del programma"), 1U);
}

TEST(Terminal, KeyThatSendsSeveralBytesIsOnePress) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("ii\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("\x1b[A");  // an arrow: one press, ends the first pause only
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("\xc3\xa0");  // a UTF-8 letter: one press
  ASSERT_TRUE(game.wait_for(menu_prompt));
  // Were either key several presses, the menu would have read the rest.
  game.type("e\n");
  ASSERT_TRUE(game.wait_for("Fine del programma"));
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("\x1b");  // a lone Esc: no wait for the rest of a sequence
  EXPECT_TRUE(exited_with(game.wait_exit(2s), 0));
}

// One character of several code points, typed at once or with its rest
// arriving a moment later, ends one pause only.
struct CharacterCase {
  const char* name;
  std::string first;  // its first code point
  std::string rest;
};

void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

class CharacterOfSeveralCodePoints : public testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterOfSeveralCodePoints, IsOnePress) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("iii\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type(GetParam().first);
  ASSERT_TRUE(game.wait_for(pause_prompt));
  std::this_thread::sleep_for(100ms);  // past the key gap: its rest arrives apart
  game.type(GetParam().rest);
  game.type(GetParam().first + GetParam().rest);
  ASSERT_TRUE(game.wait_for(pause_prompt));
  // The third pause's key. Had the rest come later, or the character typed
  // at once, been two presses, this x would be typed at the menu instead.
  game.type("x");
  ASSERT_TRUE(game.wait_for(menu_prompt));
  leave_through_farewell(game);
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CharacterOfSeveralCodePoints,
    testing::Values(
        CharacterCase{"LetterWithCombiningAccent", "e", "\xcc\x81"},
        CharacterCase{"Flag", "\xf0\x9f\x87\xae", "\xf0\x9f\x87\xb9"},
        CharacterCase{"ThumbWithSkinTone", "\xf0\x9f\x91\x8d", "\xf0\x9f\x8f\xbd"},
        CharacterCase{"HeartWithItsSelector", "\xe2\x9d\xa4", "\xef\xb8\x8f"},
        CharacterCase{"JoinedFamily", "\xf0\x9f\x91\xa9",
                      "\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"},
        CharacterCase{"HangulJamo", "\xe1\x84\x92", "\xe1\x85\xa1\xe1\x86\xab"}),
    case_name);

TEST(Terminal, KeyPressedBeforeTheKeyReadIsKept) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("i\nk");  // the key arrives before the pause asks for it
  ASSERT_TRUE(game.wait_for(pause_prompt));
  ASSERT_TRUE(game.wait_for(menu_prompt, 2s));
  leave_through_farewell(game);
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
}

TEST(Terminal, KeysTypedAheadOfALineReadShowAsItsStart) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("i\n");
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("kx");  // the pause takes k; x is typed ahead of the next menu
  ASSERT_TRUE(game.wait_for(menu_prompt));
  ASSERT_TRUE(game.wait_for("x"));  // echoed once the menu reads its line
  game.type("\x7f" "e\n");          // erased, then the real choice
  ASSERT_TRUE(game.wait_for("Fine del programma"));
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("k");
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
}

TEST(Terminal, StandardInputFromAPipeWithKeysFromTheTerminal) {
  PtySession game({.piped_input = "i\ne\n"});
  const termios& before = game.initial_settings();
  ASSERT_TRUE(game.wait_for(pause_prompt));
  EXPECT_FALSE(game.shows_within(menu_prompt, 300ms)) << "the pause waits for a key";
  game.type("k");
  ASSERT_TRUE(game.wait_for("Fine del programma"));
  ASSERT_TRUE(game.wait_for(pause_prompt));
  game.type("k");
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  EXPECT_TRUE(same_settings(before, game.settings()));
}

TEST(Terminal, WithoutATerminalTheGamePlaysFromPipedInputAlone) {
  PtySession game({.piped_input = "i\nx\ne\n", .without_terminal = true});
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  const std::string& output = game.output();
  EXPECT_THAT(output, Not(HasSubstr("\x1b"))) << "no escape sequences into a pipe";
  EXPECT_THAT(output, HasSubstr("Guida al gioco"));
  EXPECT_THAT(output, HasSubstr("\nScelta non consentita.\n\n"));
  EXPECT_TRUE(output.ends_with(std::string(pause_prompt) + "\n")) << output;
}

// What Notepad or PowerShell 7 may write: UTF-8 with a byte-order mark.
TEST(Terminal, AByteOrderMarkAtTheStartOfPipedInputIsNoChoice) {
  PtySession game({.piped_input = "\xef\xbb\xbfi\nx\ne\n", .without_terminal = true});
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  const std::string& output = game.output();
  EXPECT_THAT(output, HasSubstr("Guida al gioco"));
  const std::size_t guide = output.find("Guida al gioco");
  EXPECT_EQ(output.find("Scelta non consentita"), output.rfind("Scelta non consentita"))
      << "one invalid choice, the x's, none for the mark";
  EXPECT_LT(guide, output.find("Scelta non consentita")) << "the guide came first";
}

TEST(Terminal, WithoutATerminalEndOfInputEndsTheGame) {
  PtySession game({.piped_input = "", .without_terminal = true});
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  EXPECT_TRUE(game.output().ends_with(menu_prompt));
}

}  // namespace
