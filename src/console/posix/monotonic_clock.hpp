#pragma once

#include <time.h>

// Points in time on the monotonic clock, which no change of the date moves.
namespace monotonic_clock {

inline constexpr long nanoseconds_per_second = 1'000'000'000L;

inline timespec now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return time;
}

inline bool reached(const timespec& deadline) {
  const timespec time = now();
  return time.tv_sec > deadline.tv_sec ||
         (time.tv_sec == deadline.tv_sec && time.tv_nsec >= deadline.tv_nsec);
}

// What is left until `deadline`; negative once it has passed.
inline timespec left_until(const timespec& deadline) {
  const timespec time = now();
  timespec left{deadline.tv_sec - time.tv_sec, deadline.tv_nsec - time.tv_nsec};
  if (left.tv_nsec < 0) {
    left.tv_sec -= 1;
    left.tv_nsec += nanoseconds_per_second;
  }
  return left;
}

}  // namespace monotonic_clock
