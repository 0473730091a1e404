#pragma once

#include <cstddef>
#include <cstdint>

#include "support/game_run.hpp"

// Plays the whole game on one fuzz input: the bytes up to the first zero byte
// are standard input, each byte after it is the generator's next number. The
// run ends at the end of standard input, as every run must.
GameRun play_fuzz_input(const std::uint8_t* data, std::size_t size);
