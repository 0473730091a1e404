#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "e2e/pty_session.hpp"
#include "e2e/screen_texts.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

// The game on one kind of terminal, played through the menu, the guide and
// the farewell: what it wrote, and nothing it must not.
struct TerminalKind {
  const char* name;
  std::optional<std::string> term;
  std::optional<std::string> no_color;
  std::vector<std::string> written;
  std::vector<std::string> not_written;
  bool coloured = true;  // false: no attribute sequence (ESC [ ... m) at all
};

void PrintTo(const TerminalKind& kind, std::ostream* out) { *out << kind.name; }

class OnTerminal : public testing::TestWithParam<TerminalKind> {};

const std::string alternate_screen = "\x1b[?1049h";
const std::string xterm_clear = "\x1b[H\x1b[2J";
const std::string white_background = "\x1b[47m";
const std::string bright_blue_text = "\x1b[94m";
const std::string blue_text = "\x1b[34m";
const std::string colours_back = "\x1b[39;49m";

TEST_P(OnTerminal, PlaysWithWhatTheTerminalHasAndLeavesItAsItWas) {
  const TerminalKind& kind = GetParam();
  PtySession game({.term = kind.term, .no_color = kind.no_color});
  ASSERT_TRUE(game.wait_for(screen_texts::menu_prompt));
  game.type("i\n");
  ASSERT_TRUE(game.wait_for("Guida al gioco"));
  ASSERT_TRUE(game.wait_for(screen_texts::pause_prompt));
  game.type("k");
  ASSERT_TRUE(game.wait_for(screen_texts::menu_prompt));
  game.type("e\n");
  ASSERT_TRUE(game.wait_for(screen_texts::pause_prompt));
  game.type("k");
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
  EXPECT_TRUE(same_settings(game.initial_settings(), game.settings()));
  const std::string& output = game.output();
  for (const std::string& sequence : kind.written) EXPECT_THAT(output, HasSubstr(sequence));
  for (const std::string& sequence : kind.not_written)
    EXPECT_THAT(output, Not(HasSubstr(sequence)));
  if (!kind.coloured) {
    EXPECT_FALSE(std::regex_search(output, std::regex("\x1b\\[[0-9;]*m"))) << "no colour";
  }
}

// Without a clear, each screen starts after a blank line: the guide's first
// line follows an empty one.
const std::vector<std::string> plain = {"\x1b", "\r\n\r\n\r\n\t\tGuida al gioco"};

INSTANTIATE_TEST_SUITE_P(
    Kinds, OnTerminal,
    testing::Values(
        TerminalKind{"Xterm256Colours", "xterm-256color", std::nullopt,
                     {alternate_screen, white_background + bright_blue_text, xterm_clear,
                      colours_back + "\x1b[?1049l"},
                     {blue_text}},
        TerminalKind{"XtermEightColoursIsBlueOnWhite", "xterm", std::nullopt,
                     {alternate_screen, white_background + blue_text, xterm_clear},
                     {bright_blue_text}},
        TerminalKind{"Vt100HasClearsButNoColours", "vt100", std::nullopt,
                     {"\x1b[H\x1b[J"},
                     {"\x1b[?1049"}, false},
        TerminalKind{"DumbGetsNoEscapeAtAll", "dumb", std::nullopt, {plain[1]}, {plain[0]}, false},
        TerminalKind{"UnsetTermGetsNoEscapeAtAll", std::nullopt, std::nullopt, {plain[1]},
                     {plain[0]}, false},
        TerminalKind{"UnknownTermGetsNoEscapeAtAll", "dadi-terminale-sconosciuto", std::nullopt,
                     {plain[1]}, {plain[0]}, false},
        TerminalKind{"NoColorKeepsClearsAndScreen", "xterm-256color", "1",
                     {alternate_screen, xterm_clear}, {}, false},
        TerminalKind{"EmptyNoColorIsNotSet", "xterm-256color", "",
                     {white_background + bright_blue_text}, {}}),
    case_name);

}  // namespace
