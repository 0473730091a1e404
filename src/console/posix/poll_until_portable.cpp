// POSIX calls alone: poll() and its timeout in whole milliseconds.
#include <climits>

#include "console/posix/monotonic_clock.hpp"
#include "console/posix/poll_until.hpp"

namespace {

// Rounded up, so that the timeout never ends before the deadline on its account.
int milliseconds_left(const timespec& deadline) {
  const timespec left = monotonic_clock::left_until(deadline);
  if (left.tv_sec < 0) return 0;
  constexpr long nanoseconds_per_millisecond = 1'000'000L;
  const long long milliseconds =
      static_cast<long long>(left.tv_sec) * 1000 +
      (left.tv_nsec + nanoseconds_per_millisecond - 1) / nanoseconds_per_millisecond;
  return milliseconds > INT_MAX ? INT_MAX : static_cast<int>(milliseconds);
}

}  // namespace

int poll_until(pollfd* watched, nfds_t count, const timespec* deadline) {
  return ::poll(watched, count, deadline == nullptr ? -1 : milliseconds_left(*deadline));
}
