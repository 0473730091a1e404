#pragma once

namespace console {

// False when NO_COLOR is set and not empty, the common convention for "no
// colour at all"; the screen is still cleared.
bool colours_wanted();

}  // namespace console
