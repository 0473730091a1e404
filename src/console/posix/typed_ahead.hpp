#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Keys typed while no line was being read (during a wait, say) reach the
// terminal with echo and line editing off. When a line read starts, they
// become the start of that line, as on a console where keys typed ahead show
// up in the next input line: this works out what a line editor would have
// made of them.
namespace typed_ahead {

struct EditingKeys {
  unsigned char erase;
  unsigned char kill;
  unsigned char end_of_file;
};

struct Line {
  std::string text;       // what the line holds, its line break included when complete
  std::size_t consumed;   // bytes of the pending input used up
  bool complete;          // the line is ready without reading more
  bool end_of_input;      // end of file typed on an empty line
};

Line take_line(std::string_view pending, EditingKeys keys);

}  // namespace typed_ahead
