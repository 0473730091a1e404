#include "console/standard_input.hpp"

#include <iostream>
#include <limits>

#include "console/console.hpp"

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

}  // namespace

char read_char() {
  char character = '\0';
  if (!(std::cin >> character)) {
    end_if_input_is_gone();
  }
  return character;
}

void discard_char() {
  if (std::cin.get() == std::istream::traits_type::eof()) {
    end_if_input_is_gone();
  }
}

void read_line(char* buffer, std::size_t size) {
  std::cin.getline(buffer, static_cast<std::streamsize>(size));
  if (std::cin.fail()) {
    // Nothing at all read means the input is gone; a full buffer means the
    // line was too long, and the name keeps what fitted.
    end_if_input_is_gone();
    drop_rest_of_line();
  }
}

bool read_int(std::int32_t& value) {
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
