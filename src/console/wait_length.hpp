#pragma once

namespace console {

// How long a wait the game asks for really lasts: as asked in the game
// itself; a fiftieth of it in the build the end-to-end tests drive
// (dadi_quick), so that a test that is not about the waits does not sit
// through them. Each backend's wait_ms goes through it, and nothing else
// knows of it.
int wait_length_ms(int asked_ms);

}  // namespace console
