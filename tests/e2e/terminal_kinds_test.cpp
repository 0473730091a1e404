/*
 * Plays the same short visit to the game under different terminal types and environment settings,
 * then searches the raw bytes it wrote. Each case sets TERM, NO_COLOR and COLORTERM for a new
 * PtySession and lists sequences that must or must not occur. The visit goes from the menu to the
 * guide, back to the menu and out through the farewell, so the bytes cover entering, redrawing and
 * leaving. Output is checked after the exit, once the restoring sequences have been written.
 */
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
  // Nothing leaves TERM unset, a different case from a name that terminfo does not know.
  std::optional<std::string> term;
  // Unset and empty are separate inputs: the last case passes an empty string and still expects
  // colours.
  std::optional<std::string> no_color;
  std::optional<std::string> colorterm;
  std::vector<std::string> written;
  // A prefix forbids a whole family: ESC [ ? 1049 without its last letter rules out both entering
  // (h) and leaving (l) the alternate screen.
  std::vector<std::string> not_written;
  bool coloured = true;  // false: no attribute sequence (ESC [ ... m) at all
};

// GoogleTest finds this through the type's namespace, so it must stay beside TerminalKind;
// failures then show the case's name.
void PrintTo(const TerminalKind& kind, std::ostream* out) { *out << kind.name; }

class OnTerminal : public testing::TestWithParam<TerminalKind> {};

const std::string alternate_screen = "\x1b[?1049h";
const std::string xterm_clear = "\x1b[H\x1b[2J";
const std::string white_background = "\x1b[47m";
const std::string bright_blue_text = "\x1b[94m";
const std::string blue_text = "\x1b[34m";
// In the usual 256-colour palette, 250 is the grey 188,188,188, close to the 192,192,192 asked for
// directly below, and 21 is exactly 0,0,255.
const std::string colours_of_256 = "\x1b[48;5;250m\x1b[38;5;21m";
const std::string colours_direct = "\x1b[48;2;192;192;192m\x1b[38;2;0;0;255m";
const std::string cursor_colour = "\x1b]12;#0000ff\a";
const std::string cursor_colour_back = "\x1b]112\a";
const std::string colours_back = "\x1b[39;49m";

TEST_P(OnTerminal, PlaysWithWhatTheTerminalHasAndLeavesItAsItWas) {
  const TerminalKind& kind = GetParam();
  PtySession game({.term = kind.term, .no_color = kind.no_color, .colorterm = kind.colorterm});
  // Each wait searches only past the previous match, so the second wait for this prompt needs a
  // menu drawn again after the guide.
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
  // Compared only after wait_exit, since the game changes these settings while it runs.
  EXPECT_TRUE(same_settings(game.initial_settings(), game.settings()));
  const std::string& output = game.output();
  for (const std::string& sequence : kind.written) EXPECT_THAT(output, HasSubstr(sequence));
  for (const std::string& sequence : kind.not_written)
    EXPECT_THAT(output, Not(HasSubstr(sequence)));
  if (!kind.coloured) {
    // Matches colour and attribute sequences such as ESC [ 47 m but not ESC [ H, so a terminal
    // without colours may still clear its screen.
    EXPECT_FALSE(std::regex_search(output, std::regex("\x1b\\[[0-9;]*m"))) << "no colour";
  }
}

// Without a clear, each screen starts after a blank line: the guide's first
// line follows an empty one.
const std::vector<std::string> plain = {"\x1b", "\r\n\r\n\r\n\t\tGuida al gioco"};

// Joined strings also check order and adjacency: the colours must come back, then the cursor's
// colour, then the shell's screen, with nothing between.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OnTerminal,
    testing::Values(
        TerminalKind{"DirectColourWhereTheTerminalSaysSo", "xterm-256color", std::nullopt, "truecolor",
                     {alternate_screen, colours_direct, cursor_colour, xterm_clear,
                      colours_back + cursor_colour_back + "\x1b[?1049l"},
                     {colours_of_256, white_background}},
        TerminalKind{"DirectColourSaidAs24bit", "xterm-256color", std::nullopt, "24bit",
                     {colours_direct}, {colours_of_256}},
        TerminalKind{"Xterm256ColoursTakesTheNearestOfThem", "xterm-256color", std::nullopt,
                     std::nullopt,
                     {alternate_screen, colours_of_256, cursor_colour, xterm_clear,
                      colours_back + cursor_colour_back + "\x1b[?1049l"},
                     {white_background, colours_direct}},
        TerminalKind{"OtherColortermIsNoDirectColour", "xterm-256color", std::nullopt, "yes",
                     {colours_of_256}, {colours_direct}},
        TerminalKind{"XtermSixteenColoursIsTheThemes", "xterm-16color", std::nullopt, std::nullopt,
                     {alternate_screen, white_background + bright_blue_text, xterm_clear},
                     {blue_text, cursor_colour, cursor_colour_back}},
        TerminalKind{"XtermEightColoursIsBlueOnWhite", "xterm", std::nullopt, std::nullopt,
                     {alternate_screen, white_background + blue_text, xterm_clear},
                     {bright_blue_text, cursor_colour}},
        TerminalKind{"Vt100HasClearsButNoColours", "vt100", std::nullopt, "truecolor",
                     {"\x1b[H\x1b[J"},
                     {"\x1b[?1049", "\x1b]"}, false},
        TerminalKind{"DumbGetsNoEscapeAtAll", "dumb", std::nullopt, "truecolor", {plain[1]},
                     {plain[0]}, false},
        TerminalKind{"UnsetTermGetsNoEscapeAtAll", std::nullopt, std::nullopt, std::nullopt,
                     {plain[1]}, {plain[0]}, false},
        TerminalKind{"UnknownTermGetsNoEscapeAtAll", "dadi-terminale-sconosciuto", std::nullopt,
                     std::nullopt, {plain[1]}, {plain[0]}, false},
        TerminalKind{"NoColorKeepsClearsAndScreen", "xterm-256color", "1", "truecolor",
                     {alternate_screen, xterm_clear}, {cursor_colour, cursor_colour_back}, false},
        TerminalKind{"EmptyNoColorIsNotSet", "xterm-256color", "", std::nullopt,
                     {colours_of_256}, {}}),
    case_name);

}  // namespace
