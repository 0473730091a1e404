#pragma once

#include <gtest/gtest.h>

#include "support/game_run.hpp"
#include "support/scripted_console.hpp"

// The run ended cleanly and drew exactly the random numbers it was given.
inline void expect_all_drawn(const GameRun& run) {
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(scripted_console::unscripted_draws(), 0);
  EXPECT_EQ(scripted_console::draws_left(), 0U);
}
