#include "console/colour_preference.hpp"

#include <cstdlib>

namespace console {

bool colours_wanted() {
  const char* no_colour = std::getenv("NO_COLOR");
  return no_colour == nullptr || *no_colour == '\0';
}

}  // namespace console
