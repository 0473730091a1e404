#pragma once

#include <cstddef>
#include <string>

// The text of the screen since the last clear, to paint it again after a
// stop: only its last `rows` lines (anything older has scrolled out of
// sight), and never more than `budget` bytes, whatever the window, the last
// ones kept whole characters.
class ScreenMemory {
 public:
  static constexpr std::size_t budget = 64 * 1024;

  // Room for the whole budget at once: growing a step at a time would leave
  // every smaller step behind on the heap.
  void clear();

  // Adds `text`, trimming to the last `rows` lines once it has grown well
  // past the budget (a trim moves the text).
  void add(const char* text, std::size_t size, std::size_t rows);

  const std::string& text() const { return text_; }

  // Keeps the last `rows` lines, and no more than the budget of them.
  void trim(std::size_t rows);

 private:
  std::string text_;
};
