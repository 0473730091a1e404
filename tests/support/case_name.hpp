#pragma once

#include <ostream>
#include <string>

// The name a table of cases gives each test in gtest and ctest: the case's
// own `name`.
inline constexpr auto case_name = [](const auto& param_info) {
  return std::string(param_info.param.name);
};

// A case that is one named standard input.
struct InputCase {
  const char* name;
  std::string input;
};

inline void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
