#pragma once

#include <cstddef>
#include <string>

// Edits one line typed on a terminal whose own echo and line editing are off,
// the way the terminal would: printable characters are echoed, Backspace
// erases the last character, the kill key the whole line, the word-erase key
// the last word; Enter ends the line; the end-of-file key on an empty line
// ends the input. Other control keys, arrows and function keys are ignored.
class LineEditor {
 public:
  struct Keys {
    unsigned char erase;
    unsigned char kill;
    unsigned char word_erase;
    unsigned char end_of_file;
  };
  enum class Outcome { editing, line_ended, input_ended };

  static constexpr std::size_t longest_line = 4095;

  explicit LineEditor(Keys keys) : keys_(keys) {}

  // What to write to the terminal before the first key: marks where the line starts.
  static const char* start_echo();

  // Takes one byte typed; appends to `echo` what the screen needs to show it.
  Outcome take(unsigned char byte, std::string& echo);

  // The line so far; once ended, with its line break.
  const std::string& line() const { return line_; }

 private:
  enum class Escape { none, started, control_sequence, single_shift };

  bool skip_escape(unsigned char byte);
  void erase_last_character();
  void erase_last_word();
  void redraw(std::string& echo) const;

  Keys keys_;
  std::string line_;
  Escape escape_ = Escape::none;
};
