/*
 * Types the whole fuzz input into a model port before any line is read, then plays the game's part
 * against the front end: it writes a prompt of one of three kinds, reads a line and repeats, up to
 * four times. After each line the rows on the model's screen are compared with those a repaint
 * leaves. The first three bytes pick the window, the kind of prompt and the name a bet's prompt
 * shows; the rest is typed.
 */
#include "fuzz/terminal_front_oracle.hpp"

#include <array>
#include <ostream>
#include <string_view>
#include <vector>

#include "console/front/terminal_front.hpp"
#include "support/model_port.hpp"

namespace {

constexpr std::uint8_t pause_byte = 0xff;
constexpr std::uint8_t resize_byte = 0xfe;
// Table bytes run from 0xf0 to 0xfd, one for each of the fourteen entries below; a fifteenth entry
// would fall on 0xfe, which already means a resize.
constexpr std::uint8_t first_special = 0xf0;
constexpr std::array<std::string_view, 14> specials = {
    "\xc3\xa8",                          // è
    "\xe6\x9d\x8e",                      // 李, two cells
    "\xcc\x81",                          // a combining acute accent
    "\xf0\x9f\x87\xae\xf0\x9f\x87\xb9",  // a flag
    "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",  // joined emoji
    "\x9b" "6;36R",                      // a position report, 8-bit
    "\xc2\x9b" "0n",                     // a status report, C1 in UTF-8
    "\x1bO2R",                           // konsole's Shift+F3
    "\x1b[1;2R",                         // xterm's Shift+F3
    "\x7f",                              // erase
    "\x15",                              // kill
    "\x17",                              // word erase
    "\x1b[200~",                         // a paste's mark
    "\r",
};
constexpr std::array<std::string_view, 4> names = {
    "Anna", "Massimiliano Rossi", "\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x8d",
    "Bo\xf0\x9f\x87\xae\xf0\x9f\x87\xb9"};
constexpr std::size_t name_bytes = 19;

// One byte sets both sides, within 10 to 89 columns and 3 to 26 rows: 100 gives 30 columns and 7
// rows.
platform::Window size_from(std::uint8_t byte) {
  return {10 + byte % 80U, 3 + byte % 24U};
}

// Where the model draws a character its own way (beyond the basic plane).
bool holds_terminals_choice(std::string_view text) {
  // In UTF-8 a character past U+FFFF starts with a byte of 0xf0 or more and its other bytes stay
  // below that, so testing single bytes is enough.
  for (const char byte : text) {
    if (static_cast<unsigned char>(byte) >= 0xf0) return true;
  }
  return false;
}

std::string rows_text(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += "|" + row + "|\n";
  return text;
}

}  // namespace

std::string check_terminal_front(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return {};
  const platform::Window start = size_from(data[0]);
  ModelPort port(start.columns, start.rows);
  TerminalFront front;
  std::ostream out(&front.output());
  for (std::size_t at = 3; at < size; ++at) {
    const std::uint8_t byte = data[at];
    if (byte == pause_byte) {
      port.pause();
    } else if (byte == resize_byte) {
      if (at + 1 == size) break;
      // The size byte is consumed here, so 0xff right after 0xfe is a size and not a pause.
      const platform::Window window = size_from(data[++at]);
      port.resize(window.columns, window.rows);
    } else if (byte >= first_special) {
      port.type(specials.at(byte - first_special));
    } else {
      // Clearing the top bit keeps these bytes ASCII: 0x8d is typed as 0x0d, Enter.
      port.type(std::string(1, static_cast<char>(byte & 0x7f)));
    }
  }

  const std::uint8_t kind = data[1] % 3;
  const std::string_view name = names.at(data[2] % names.size());
  front.clear_screen();
  std::string screen;  // what the game wrote, for the check of its characters
  const auto ask = [&](const std::string& prompt, std::size_t room, std::size_t longest) {
    out << prompt;
    out.flush();
    screen += prompt;
    front.expect_line(room, longest);
  };
  for (int line_number = 0; line_number < 4; ++line_number) {
    std::size_t longest = 0;
    if (kind == 0) {
      if (line_number == 0) ask("\n\n\tPartita a due giocatori \n\n", 0, 0);
      ask("\n\tGiocatore " + std::to_string(line_number % 2 + 1) + " inserisci il tuo nome = ",
          name_bytes, name_bytes);
      longest = name_bytes;
    } else if (kind == 1) {
      if (line_number == 0) ask("\n\n\t\t\tCredito " + std::string(name) + " = 100", 0, 0);
      ask("\n\n\n\t " + std::string(name) + " fai la tua puntata = ", 4, 0);
    } else {
      ask("\n\n\n\tScegli l'operazione da eseguire e premi invio...", 0, 0);
    }
    char taken[4096];
    const std::size_t length = front.read_line(taken, sizeof taken);
    if (length == 0) break;
    const std::string line(taken, length);
    // The extra one leaves room for the line's end: with 19 bytes kept, a line of 20 passes and
    // one of 21 fails.
    if (longest > 0 && line.size() > longest + 1) {
      return "the line holds " + std::to_string(line.size() - 1) + " bytes, past the " +
             std::to_string(longest) + " the game keeps";
    }
    // Nothing is ever taken out of this text, so a flag typed in one line turns the comparison off
    // for that line and the later ones.
    screen += line;
    const std::vector<std::string> settled = port.screen().shown_rows();
    const std::size_t scrolled = port.screen().rows_scrolled();
    front.paint_again();
    const std::vector<std::string> fresh = port.screen().shown_rows();
    // A repaint that scrolled, or that left no row of the window to spare, is not compared.
    const bool fits = port.screen().rows_scrolled() == scrolled && fresh.size() < port.window().rows;
    if (!holds_terminals_choice(screen) && fits && settled != fresh) {
      return "the screen at rest differs from a fresh paint of it\nat rest:\n" +
             rows_text(settled) + "fresh:\n" + rows_text(fresh);
    }
  }
  return {};
}
