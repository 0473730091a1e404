#pragma once

#include <string_view>

namespace console {

// Writes `text`, UTF-8, on standard error as typed: on a Windows console
// through its own wide output, whatever its code page; elsewhere as bytes.
void write_error(std::string_view text);

}  // namespace console
