/*
 * Cuts one fuzz input at its first zero byte and plays a game from the two parts.
 */
#include "fuzz/fuzz_input.hpp"

#include <algorithm>
#include <string>
#include <vector>

GameRun play_fuzz_input(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* end = data + size;
  const std::uint8_t* separator = std::find(data, end, std::uint8_t{0});
  const std::string input(data, separator);
  std::vector<int> numbers;
  // Without a zero byte, the list of numbers stays empty.
  if (separator != end) numbers.assign(separator + 1, end);
  return play(input, numbers);
}
