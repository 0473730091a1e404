/*
 * Looks up one capability in the terminfo database, independently of the terminal the tests
 * themselves run on.
 */
#include "e2e/terminal_entry.hpp"

#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <stdexcept>

std::optional<std::string> terminal_entry(const char* term, const char* capability,
                                          std::optional<int> number) {
  const int null_device = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  int error = 0;
  // With an error pointer given, setupterm returns a failure instead of ending the process.
  const int found = setupterm(term, null_device, &error);
  ::close(null_device);
  if (found != 0) throw std::runtime_error(std::string("no terminfo entry for ") + term);
  const char* value = tigetstr(capability);
  std::optional<std::string> found_value;
  if (value != nullptr && value != reinterpret_cast<const char*>(-1)) {
    // Copied here because del_curterm frees the entry that value may point into.
    found_value = number ? tiparm(value, *number) : value;
  }
  del_curterm(cur_term);  // each lookup loads the entry anew
  return found_value;
}
