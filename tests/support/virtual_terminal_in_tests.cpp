#include <gtest/gtest.h>

#include <string>

#include "support/virtual_terminal.hpp"

// In the test suites, what the model terminal cannot show fails the test
// that sent it, which goes on to say what else it found.
namespace {

[[maybe_unused]] const bool reported_as_failures = [] {
  VirtualTerminal::on_fault = [](const std::string& what) { ADD_FAILURE() << what; };
  return true;
}();

}  // namespace
