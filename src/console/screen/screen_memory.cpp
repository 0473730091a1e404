/*
 * Collects the screen's text in one string and cuts its front only once it is well past the
 * budget, so small additions don't each move the text.
 */
#include "console/screen/screen_memory.hpp"

#include <algorithm>

#include "console/text/utf8.hpp"

namespace {

// Trimmed only once it has grown this much past its budget.
constexpr std::size_t trim_slack = 4096;

}  // namespace

void ScreenMemory::clear() {
  text_.clear();
  text_.reserve(budget + trim_slack);
}

void ScreenMemory::add(const char* text, std::size_t size, std::size_t rows) {
  text_.append(text, size);
  if (text_.size() > budget + trim_slack) trim(rows);
}

void ScreenMemory::trim(std::size_t rows) {
  std::size_t lines_from = text_.size();
  for (; rows > 0 && lines_from > 0; --rows) {
    // The break before the kept lines stays: with one row, "a\nb\nc" becomes "\nc".
    const std::size_t line_break = text_.rfind('\n', lines_from - 1);
    lines_from = line_break == std::string::npos ? 0 : line_break;
  }
  // The later of the two starts wins, so both limits hold.
  std::size_t from = std::max(lines_from, text_.size() - std::min(text_.size(), budget));
  while (from < text_.size() && utf8::is_continuation(text_[from])) ++from;
  text_.erase(0, from);
}
