#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "console/input/key_decoder.hpp"

// Tells the terminal's answers to the front end's requests apart from the
// keys typed around them. A position report (CSI row ; column R) has the
// shape of Shift+F3 and Ctrl+F3 in xterm (CSI 1 ; 2 R): so each request
// for the position is followed by one for the terminal's status (CSI 5 n),
// which it answers (CSI 0 n) right after the position. A report is an answer
// only when that status follows it; anything else of its shape is a key.
class TerminalAnswers {
 public:
  struct Position {
    std::size_t row;  // 0 being the top row
    std::size_t column;
  };

  // Where the cursor is, then the status that ends the answer.
  static constexpr std::string_view request = "\x1b[6n\x1b[5n";

  // A request went out.
  void asked() { ++unanswered_; }

  // Takes a key as decoded: the key presses it releases go to `keys`, in
  // order. Returns the position that answers the latest request, once it
  // is known; answers to older ones are dropped.
  std::optional<Position> take(Key key, std::deque<Key>& keys);

  // Whether a report waits for what follows it to tell what it is.
  bool holding() const { return held_.has_value(); }

  // Nothing followed the report in time: it was a key after all.
  void release(std::deque<Key>& keys);

  // The report held, for a terminal that answers the position but not the
  // status: taken as the answer when the time for one is up.
  std::optional<Position> take_held();

 private:
  std::size_t unanswered_ = 0;  // requests whose status has not come
  std::optional<Key> held_;     // a report, until the next key tells
};
