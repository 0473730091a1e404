/*
 * Sorts decoded keys into cursor reports and key presses by holding back one report-shaped key
 * until the next key tells which it is. A status reply right after it makes it the answer;
 * anything else sends it to the queue ahead of the newer key, so typing order is kept. With no
 * request outstanding nothing is held.
 */
#include "console/front/terminal_answers.hpp"

#include <cstdio>
#include <utility>

namespace {

std::optional<TerminalAnswers::Position> position_of(const Key& key) {
  unsigned row = 0;
  unsigned column = 0;
  char final_byte = 0;
  int length = 0;
  // %n is not among the 3 conversions counted; its length must match the whole key, so trailing
  // bytes rule it out. ESC [5;10R gives row 4, column 9.
  if (key.kind != Key::Kind::sequence ||
      std::sscanf(key.bytes.c_str(), "\x1b[%u;%u%c%n", &row, &column, &final_byte, &length) != 3 ||
      final_byte != 'R' || static_cast<std::size_t>(length) != key.bytes.size() || row == 0 ||
      column == 0) {
    return std::nullopt;
  }
  return TerminalAnswers::Position{row - 1, column - 1};
}

bool is_status(const Key& key) { return key.kind == Key::Kind::sequence && key.bytes == "\x1b[0n"; }

}  // namespace

std::optional<TerminalAnswers::Position> TerminalAnswers::take(Key key, std::deque<Key>& keys) {
  if (unanswered_ > 0 && is_status(key)) {
    --unanswered_;
    std::optional<Position> answer = held_ ? position_of(*held_) : std::nullopt;
    held_.reset();
    if (unanswered_ > 0) return std::nullopt;  // an older request's, come late
    return answer;
  }
  release(keys);
  if (unanswered_ > 0 && position_of(key)) {
    held_ = std::move(key);
  } else if (!is_status(key)) {  // no key sends a status report
    keys.push_back(std::move(key));
  }
  return std::nullopt;
}

void TerminalAnswers::release(std::deque<Key>& keys) {
  if (held_) keys.push_back(std::move(*held_));
  held_.reset();
}

std::optional<TerminalAnswers::Position> TerminalAnswers::take_held() {
  std::optional<Position> position = held_ ? position_of(*held_) : std::nullopt;
  held_.reset();
  return position;
}
