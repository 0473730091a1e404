#pragma once

#include <string>
#include <vector>

// The program's arguments as typed, in UTF-8: Windows hands main() its
// arguments in the ANSI code page, where a name outside it (Σωκράτης) is
// already lost, so the command line is read again in UTF-16.
class Utf8Arguments {
 public:
  // `argc` and `argv` as main() got them: kept when the UTF-16 command line
  // cannot be had.
  Utf8Arguments(int argc, char* argv[]);

  int count() const { return static_cast<int>(texts_.size()); }
  // Ends with a null pointer, as argv does.
  char** values() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};
