#include "fuzz/layout_oracle.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/row_layout.hpp"
#include "console/screen/shown_screen.hpp"
#include "console/text/text_cells.hpp"
#include "support/virtual_terminal.hpp"

namespace {

// The pieces rows are made of: words, numbers, the game's labels and
// separators, blanks and tabs, letters of two cells and with marks.
constexpr std::string_view row_pieces[] = {
    "Credito", "Mario", "Rossi", "=", "--", "100", "-5", " ", " ", "  ", "\t", "Lancia",
    "il dado", "Punteggio", "totale", "numero", "4", "Massimiliano", "李小龍", "é", "e\xcc\x81",
    "puntata", ":", "...", "!!!", "Anna"};
// For the screen, ASCII alone, as the model terminal shows: the same less
// the last pieces of other letters, plus line breaks.
constexpr std::string_view screen_pieces[] = {
    "Credito", "Mario", "Rossi", "=", "--", "100", "-5", " ", " ", "  ", "\t", "Lancia",
    "il dado", "Punteggio", "totale", "\n", "\n\n", "4", "Massimiliano", "puntata", "Anna", "!!!"};

template <std::size_t N>
std::string text_from(const std::uint8_t* data, std::size_t size,
                      const std::string_view (&pieces)[N]) {
  std::string text;
  for (std::size_t at = 0; at < size; ++at) text += pieces[data[at] % N];
  return text;
}

std::size_t cells(std::string_view row) {
  // After the row's start: a tab's stop depends on where it stands.
  return text_cells::column_after(row, static_cast<std::size_t>(-1));
}

// The row's text with every blank and tab taken out: what no layout may
// change, nor reorder.
std::string without_blanks(std::string_view text) {
  std::string kept;
  for (const char byte : text) {
    if (byte != ' ' && byte != '\t' && byte != '\n') kept += byte;
  }
  return kept;
}

std::string check_row(std::string_view row, std::size_t width) {
  const std::vector<std::string> laid_out = row_layout::lay_out(row, width);
  if (cells(row) <= width) {
    // Itself; narrower than the game's 80 columns, a title may be centred anew.
    if (laid_out.size() != 1) return "a row that fits was parted";
    if (width >= 80 && laid_out[0] != row) return "a row that fits was changed";
    if (cells(laid_out[0]) > width) return "a row that fits was laid out wider than the window";
    if (without_blanks(laid_out[0]) != without_blanks(row)) return "the words are not those of the row";
    return {};
  }
  std::string joined;
  for (const std::string& piece : laid_out) {
    // One character wider than the window can only stand alone.
    const bool one_character = text_cells::cluster_size(piece, 0) == piece.size();
    if (cells(piece) > width && !one_character) return "\"" + piece + "\" is wider than the window";
    joined += piece;
  }
  if (without_blanks(joined) != without_blanks(row)) return "the words are not those of the row";
  return {};
}

// What the screen shows in a model terminal as tall as the text.
struct Shown {
  std::vector<std::string> rows;
  std::size_t rows_wrapped;
};

Shown show(const std::string& bytes, std::size_t width, std::size_t height) {
  VirtualTerminal terminal(width, height);
  terminal.write(bytes);
  return {terminal.shown_rows(), terminal.rows_wrapped()};
}

// Written in the game's pieces on a window `width` by `rows` it started at
// the top of, as the front end writes it (painted again whole each time it
// grows past the window): no row wrapped, the window as a screen painted
// anew for it shows, and where the rows the screen needs without its blank
// ones (those its text and the cursor's take) are no more than the
// window's, every row with text of `tall` (laid out at the width) on it.
std::string check_low_window(const std::string& text, const std::vector<std::size_t>& cuts,
                             std::size_t width, std::size_t rows, const Shown& tall) {
  static constexpr char clear[] = "\x1b[H\x1b[2J";
  const XtermMoves xterm;
  ShownScreen low(xterm);
  std::string bytes = clear;
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    bytes += low.write(std::string_view(text).substr(from, cut - from), width, rows);
    if (const std::optional<std::string> again = low.fitted(width, rows)) bytes += clear + *again;
    from = cut;
  }
  VirtualTerminal window(width, rows);
  window.write(bytes);
  if (window.rows_wrapped() != 0) return "the terminal wrapped a row in a low window";
  VirtualTerminal painted(width, rows);
  painted.write(clear + low.painted_again(width, rows));
  if (painted.shown_rows() != window.shown_rows()) return "the low window differs from the screen painted anew";
  std::size_t needed = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view row = std::string_view(text).substr(start, end - start);
    if (!row.empty()) {
      needed += row_layout::lay_out(row, width).size();
    } else if (end == text.size()) {
      ++needed;  // the cursor's row
    }
    start = end + 1;
  }
  if (needed > rows) return {};
  std::vector<std::string> with_text;
  for (const std::string& row : tall.rows) {
    if (!row.empty()) with_text.push_back(row);
  }
  std::vector<std::string> shown;
  for (const std::string& row : window.shown_rows()) {
    if (!row.empty()) shown.push_back(row);
  }
  if (shown != with_text) return "a screen that fits the window without blank rows is not whole on it";
  return {};
}

std::string check_screen(const std::string& text, const std::vector<std::size_t>& cuts,
                         std::size_t first_width, std::size_t width, std::size_t rows) {
  const XtermMoves xterm;
  // Written at one width in the pieces the game wrote, then laid out anew.
  ShownScreen resized(xterm);
  // Written at the new width from the start.
  ShownScreen written(xterm);
  std::string written_bytes;
  std::string first_bytes;
  const std::size_t height = 8 + 2 * text.size();
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    first_bytes += resized.write(std::string_view(text).substr(from, cut - from), first_width, height);
    written_bytes += written.write(std::string_view(text).substr(from, cut - from), width, height);
    from = cut;
  }
  const Shown after_resize = show(resized.painted_again(width, height), width, height);
  const Shown from_start = show(written_bytes, width, height);
  const Shown at_first_width = show(first_bytes, first_width, height);
  if (from_start.rows_wrapped != 0) return "the terminal wrapped a row written at its width";
  if (after_resize.rows_wrapped != 0) return "the terminal wrapped a row laid out anew";
  if (at_first_width.rows_wrapped != 0) return "the terminal wrapped a row at the first width";
  if (after_resize.rows != from_start.rows) return "laid out anew, the screen differs from one written at the width";
  std::string shown_text;
  for (const std::string& row : from_start.rows) shown_text += row;
  if (without_blanks(shown_text) != without_blanks(text)) return "the screen's words are not the text's";
  bool every_row_fits = true;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    every_row_fits = every_row_fits && cells(std::string_view(text).substr(start, end - start)) <= width;
    start = end + 1;
  }
  // Narrower than the game's 80 columns, a title that fits is centred anew.
  if (every_row_fits && width >= 80 && written_bytes != text) {
    return "a screen whose rows fit was changed";
  }
  return check_low_window(text, cuts, width, rows, from_start);
}

}  // namespace

std::string check_layout(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return {};
  const std::size_t width = 1 + data[0] % 90;
  const std::size_t first_width = 1 + data[1] % 90;
  const bool screen = data[2] % 2 == 1;
  data += 3;
  size -= 3;
  if (!screen) {
    const std::string row = text_from(data, size, row_pieces);
    const std::string fault = check_row(row, width);
    return fault.empty() ? fault : fault + " (width " + std::to_string(width) + "): \"" + row + "\"";
  }
  // The text's pieces, then where the game's writes cut it: a byte below
  // 0x20 among the pieces ends the text and starts the cuts.
  const std::uint8_t* end = std::find_if(data, data + size, [](std::uint8_t b) { return b < 0x20; });
  const std::string text = text_from(data, static_cast<std::size_t>(end - data), screen_pieces);
  std::vector<std::size_t> cuts;
  for (const std::uint8_t* cut = end; cut < data + size && !text.empty(); ++cut) {
    cuts.push_back(*cut * 7919U % (text.size() + 1));
  }
  cuts.push_back(text.size());
  std::sort(cuts.begin(), cuts.end());
  // A window's height from the bytes already read, so that the corpus keeps
  // its meaning.
  const std::size_t rows = 2 + (first_width + width) % 30;
  const std::string fault = check_screen(text, cuts, first_width, width, rows);
  return fault.empty() ? fault
                       : fault + " (from " + std::to_string(first_width) + " to " +
                             std::to_string(width) + " columns, " + std::to_string(rows) +
                             " rows): \"" + text + "\"";
}
