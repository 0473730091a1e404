#include "console/posix/terminal_controls.hpp"

// term.h makes every capability's long name a macro (clear_screen, columns,
// lines, ...): names in this file keep clear of them.
#include <term.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "console/colour_preference.hpp"

namespace {

// "color 79" is the console's light grey (7) and light blue (9), which its
// classic palette gives as #C0C0C0 and #0000FF: 4.7:1 by WCAG's measure.
// A palette number is the terminal's theme's to draw as it likes (1.5:1 in
// some), so the colours themselves go where the terminal takes them: as
// 24-bit colour, else the nearest of the 256-colour palette (#BCBCBC,
// #0000FF: 4.5:1), whose entries themes leave alone, else as the sixteen
// or eight colours of the theme.
constexpr const char* direct_colours = "\x1b[48;2;192;192;192m\x1b[38;2;0;0;255m";
constexpr std::size_t grey_of_256 = 250;
constexpr std::size_t blue_of_256 = 21;
// The terminfo colour numbers.
constexpr std::size_t blue = 4;
constexpr std::size_t white = 7;
constexpr std::size_t bright = 8;  // added to a colour on terminals with 16 or more
// The cursor in the text's colour, so that it shows on the game's
// background (OSC 12), and the terminal's own back (OSC 112).
constexpr const char* cursor_in_text_colour = "\x1b]12;#0000ff\a";
constexpr const char* cursor_colour_back = "\x1b]112\a";

// tputs hands its output one byte at a time to a plain function.
std::string* captured = nullptr;

int capture(int byte) {
  captured->push_back(static_cast<char>(byte));
  return byte;
}

// A capability the entry lacks comes back null, one it cancels as -1.
const char* capability(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// The bytes to write for `value`, its padding included.
std::string padded(const char* value) {
  std::string out;
  if (value == nullptr) return out;
  captured = &out;
  tputs(value, 1, capture);
  captured = nullptr;
  return out;
}

// Whether `format` takes its parameters as numbers only. tiparm trusts the
// entry: a %s or %l where the game passes a number would read that number as
// a pointer (this ncurses has no checking tiparm_s). Walks the conversions:
// constants (%'c', %{n}) aside, a printf-like one ends on its type letter
// after flags, width and precision.
bool takes_numbers_only(const char* format) {
  for (const char* at = format; *at != '\0'; ++at) {
    if (*at != '%') continue;
    ++at;
    if (*at == '\'') {
      if (at[1] != '\0') ++at;
      if (*at != '\0' && at[1] != '\0') ++at;
    } else if (*at == '{') {
      while (*at != '\0' && *at != '}') ++at;
    } else {
      // Without ':' a '-' or '+' is arithmetic, not a flag.
      const char* flags = *at == ':' ? "-+# " : "# ";
      if (*at == ':') ++at;
      while (*at != '\0' && std::strchr(flags, *at) != nullptr) ++at;
      while (*at != '\0' && std::strchr(".0123456789", *at) != nullptr) ++at;
      if (*at == 's' || *at == 'l') return false;
    }
    if (*at == '\0') break;
  }
  return true;
}

// `format` with its number filled in; nothing when there is no format, or
// one that wants a string where the number goes.
std::string with_parameter(const char* format, std::size_t number) {
  if (format == nullptr || *format == '\0' || !takes_numbers_only(format)) return {};
  // All nine parameters terminfo knows: an entry that reads %p2 or later
  // reads a zero, not whatever lies past the one the game passes.
  const int first = static_cast<int>(std::min<std::size_t>(number, INT_MAX));
  return padded(tiparm(format, first, 0, 0, 0, 0, 0, 0, 0, 0));
}

// "color 79": light grey background, light blue text; blue where only
// eight colours exist. Terminals that colour only through the older
// setf/setb (with other colour numbers) stay uncoloured.
std::string game_colours(bool direct) {
  const int colours = tigetnum("colors");
  if (colours < 8) return {};
  const bool many = colours >= 256;
  const std::string background = with_parameter(capability("setab"), many ? grey_of_256 : white);
  const std::size_t text_colour = many ? blue_of_256 : colours >= 16 ? blue + bright : blue;
  const std::string text = with_parameter(capability("setaf"), text_colour);
  if (background.empty() || text.empty()) return {};
  return direct ? direct_colours : background + text;
}

}  // namespace

std::string TerminalControls::up(std::size_t rows) const {
  return with_parameter(up_format.c_str(), rows);
}

// A carriage return, then forward: cuf counts from where the cursor is.
std::string TerminalControls::to_column(std::size_t column) const {
  std::string moves = "\r";
  if (column > 0) moves += with_parameter(forward_format.c_str(), column);
  return moves;
}

TerminalControls learn_terminal_controls(int fd, bool colours) {
  int error = 0;
  // With an error pointer, an unknown TERM is an answer, not the end of the program.
  if (setupterm(nullptr, fd, &error) != 0) return {};  // 0 is OK
  TerminalControls controls;
  if (colours) {
    const bool direct = console::direct_colour_said() || tigetflag("RGB") > 0;
    controls.game_colours = game_colours(direct);
    // Emulators of 256 colours or more take the cursor's colour; older
    // terminals are not sent what they might show.
    if (!controls.game_colours.empty() && (direct || tigetnum("colors") >= 256)) {
      controls.cursor_colour = cursor_in_text_colour;
    }
  }
  controls.enter_screen = padded(capability("smcup"));
  // Only the colours the game set go: op puts back the terminal's own pair.
  const std::string original_colours = padded(capability("op"));
  controls.leave_screen = (controls.game_colours.empty() ? std::string() : original_colours) +
                          (controls.cursor_colour.empty() ? "" : cursor_colour_back) +
                          padded(capability("rmcup"));
  controls.clear = padded(capability("clear"));
  controls.clear_to_end = padded(capability("ed"));
  // A cursor move that could not be filled in is no cursor move at all.
  for (auto [name, format] : {std::pair{"cuu", &controls.up_format},
                              std::pair{"cuf", &controls.forward_format}}) {
    const char* value = capability(name);
    if (value != nullptr && takes_numbers_only(value)) *format = value;
  }
  return controls;
}
