#pragma once

#include <string>

// The name a table of cases gives each test in gtest and ctest: the case's
// own `name`.
inline constexpr auto case_name = [](const auto& param_info) {
  return std::string(param_info.param.name);
};
