#include "console/posix/terminal_controls.hpp"

// term.h makes every capability's long name a macro (clear_screen, columns,
// lines, ...): names in this file keep clear of them.
#include <term.h>

#include <algorithm>
#include <climits>

namespace {

// The terminfo colour numbers.
constexpr std::size_t blue = 4;
constexpr std::size_t white = 7;
constexpr std::size_t bright = 8;  // added to a colour on terminals with 16 or more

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

// `format` with its number filled in; nothing when there is no format.
std::string with_parameter(const char* format, std::size_t number) {
  if (format == nullptr || *format == '\0') return {};
  return padded(tiparm(format, static_cast<int>(std::min<std::size_t>(number, INT_MAX))));
}

// "color 79": white background, bright blue text; blue where only eight
// colours exist. Terminals that colour only through the older setf/setb
// (with other colour numbers) stay uncoloured.
std::string game_colours() {
  const int colours = tigetnum("colors");
  if (colours < 8) return {};
  const std::string background = with_parameter(capability("setab"), white);
  const std::size_t text_colour = colours >= 16 ? blue + bright : blue;
  const std::string text = with_parameter(capability("setaf"), text_colour);
  return background.empty() || text.empty() ? std::string() : background + text;
}

}  // namespace

std::string TerminalControls::rows_up(std::size_t rows) const {
  return with_parameter(up_format.c_str(), rows);
}

std::string TerminalControls::columns_forward(std::size_t cells) const {
  return with_parameter(forward_format.c_str(), cells);
}

TerminalControls learn_terminal_controls(int fd, bool colours) {
  int error = 0;
  // With an error pointer, an unknown TERM is an answer, not the end of the program.
  if (setupterm(nullptr, fd, &error) != 0) return {};  // 0 is OK
  TerminalControls controls;
  if (colours) controls.game_colours = game_colours();
  controls.enter_screen = padded(capability("smcup"));
  // Only the colours the game set go: op puts back the terminal's own pair.
  const std::string original_colours = padded(capability("op"));
  controls.leave_screen = (controls.game_colours.empty() ? std::string() : original_colours) +
                          padded(capability("rmcup"));
  controls.clear = padded(capability("clear"));
  controls.clear_to_end = padded(capability("ed"));
  const char* up = capability("cuu");
  const char* forward = capability("cuf");
  if (up != nullptr) controls.up_format = up;
  if (forward != nullptr) controls.forward_format = forward;
  return controls;
}
