#include "console/input/standard_input.hpp"

#include <iostream>
#include <limits>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/text/text_cells.hpp"
#include "console/text/utf8.hpp"

namespace standard_input {
namespace {

void end_if_input_is_gone() {
  if (std::cin.eof() || std::cin.bad()) {
    console::end_process(0);
  }
}

void drop_rest_of_line() {
  std::cin.clear();
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// The bytes after a cut that decide whether it parts a character: the rest
// of a code point cut short, and the whole code point after it.
constexpr std::size_t bytes_deciding_a_cut = 2 * 4;

// A cut line keeps whole characters: never half of one, never a letter
// without its marks, half a flag or part of a joined emoji.
void keep_whole_characters(const char* text, std::size_t& length) {
  std::string line(text, length);
  for (std::size_t k = 0; k < bytes_deciding_a_cut; ++k) {
    const auto next = std::cin.peek();
    if (next == std::istream::traits_type::eof() || next == '\n') break;
    line += static_cast<char>(std::cin.get());
  }
  length = text_cells::whole_clusters_within(line, length);
}

bool is_control(unsigned char byte) {
  return (utf8::is_c0_control(byte) && byte != '\t') || (byte >= 0x80 && byte <= 0x9f);
}

// A name goes to the player's screen: its control characters would be commands
// to the terminal, so each shows as "?", as does a byte that is no UTF-8
// (what the line's echo showed). A blank, tabs included, stays.
void neutralise_controls(char* text, std::size_t& length) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < length;) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t size = utf8::multibyte_size(std::string_view(text + at, length - at));
    if (size > 0 && utf8::is_c1_control(byte, static_cast<unsigned char>(text[at + 1]))) {
      text[kept++] = '?';
      at += 2;
    } else if (size > 0) {
      for (std::size_t k = 0; k < size; ++k) text[kept++] = text[at++];
    } else {
      text[kept++] = is_control(byte) || byte >= 0x80 ? '?' : text[at];
      ++at;
    }
  }
  length = kept;
}

// One character a person typed may take several bytes (è, €): its waiting
// continuation bytes go with the first, into `taken`. A byte that starts
// none stays alone.
void take_rest_of_character(char first, std::string* taken = nullptr) {
  for (std::size_t left = utf8::length(static_cast<unsigned char>(first)); left > 1; --left) {
    const auto next = std::cin.peek();
    if (next == std::istream::traits_type::eof() ||
        !utf8::is_continuation(static_cast<unsigned char>(next))) {
      break;
    }
    std::cin.get();
    if (taken != nullptr) *taken += static_cast<char>(next);
  }
}

// Whether the code point waiting next would join the last character of
// `text` (a combining accent after its letter, say): it is taken when it
// joins, and put back whole when it does not, though it came in the next
// chunk of input (the buffers keep a code point for that).
bool take_joining_code_point(std::string& text) {
  const auto next = std::cin.peek();
  if (next == std::istream::traits_type::eof() || next < 0x80) return false;  // no ASCII joins
  const std::size_t needed = utf8::length(static_cast<unsigned char>(next));
  if (needed < 2) return false;
  // Straight from the buffer: an end met on the way is the next read's to meet.
  std::streambuf& input = *std::cin.rdbuf();
  std::string code_point;
  while (code_point.size() < needed) {
    const auto byte = input.sbumpc();
    if (byte == std::istream::traits_type::eof()) break;
    code_point += static_cast<char>(byte);
  }
  const std::string joined = text + code_point;
  if (code_point.size() == needed && text_cells::last_cluster_start(joined) < text.size()) {
    text = joined;
    return true;
  }
  for (std::size_t k = code_point.size(); k-- > 0;) input.sputbackc(code_point[k]);
  return false;
}

}  // namespace

char read_char() {
  console::expect_answer(console::Answer::menu_choice);
  char character = '\0';
  if (!(std::cin >> character)) {
    end_if_input_is_gone();
  }
  // A letter typed with its marks is one character: one choice, and no
  // letter of the menu's whatever its first byte.
  std::string taken(1, character);
  take_rest_of_character(character, &taken);
  bool joined = false;
  while (take_joining_code_point(taken)) joined = true;
  return joined ? composed_character : character;
}

void discard_char() {
  console::expect_answer(console::Answer::name);
  const auto discarded = std::cin.get();
  if (discarded == std::istream::traits_type::eof()) {
    end_if_input_is_gone();
  } else if (discarded == '\r' && std::cin.peek() == '\n') {
    std::cin.get();  // a CR-LF pair is one line break, as text files from Windows have it
  } else {
    take_rest_of_character(static_cast<char>(discarded));
  }
}

void read_line(char* buffer, std::size_t size) {
  console::expect_answer(console::Answer::name, size - 1, size - 1);
  std::cin.getline(buffer, static_cast<std::streamsize>(size));
  const bool cut = std::cin.fail() && std::cin.gcount() > 0 && !std::cin.eof();
  std::size_t length = std::char_traits<char>::length(buffer);
  if (std::cin.fail()) {
    // Nothing at all read means the input is gone; a full buffer means the
    // line was too long, and the name keeps what fitted.
    end_if_input_is_gone();
    std::cin.clear();
    if (cut) keep_whole_characters(buffer, length);
    drop_rest_of_line();
  } else if (length > 0 && buffer[length - 1] == '\r') {
    --length;  // the CR of a CR-LF line break
  }
  neutralise_controls(buffer, length);
  buffer[length] = '\0';
}

bool read_int(std::int32_t& value, console::Answer answer, std::size_t room) {
  console::expect_answer(answer, room);
  std::int32_t read = 0;
  if (std::cin >> read) {
    value = read;
    return true;
  }
  end_if_input_is_gone();
  drop_rest_of_line();
  return false;
}

}  // namespace standard_input
