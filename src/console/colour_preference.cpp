/*
 * Reads the environment afresh at each call; the COLORTERM comparison is exact, so "TrueColor" in
 * mixed case does not count as 24-bit colour.
 */
#include "console/colour_preference.hpp"

#include <cstdlib>
#include <string_view>

namespace console {

bool colours_wanted() {
  const char* no_colour = std::getenv("NO_COLOR");
  return no_colour == nullptr || *no_colour == '\0';
}

bool direct_colour_said() {
  const char* said = std::getenv("COLORTERM");
  return said != nullptr && (std::string_view(said) == "truecolor" || std::string_view(said) == "24bit");
}

}  // namespace console
