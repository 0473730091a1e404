// Linux: a poll timeout may end up to a thousandth of itself late (1.5 ms on
// a throw's wait); a timer descriptor armed for the absolute deadline fires
// within microseconds.
#include <sys/timerfd.h>

#include "console/posix/monotonic_clock.hpp"
#include "console/posix/poll_until.hpp"

namespace {

constexpr nfds_t most_watched = 4;

int deadline_timer() {
  static const int timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  return timer;
}

bool arm(const timespec& deadline) {
  const itimerspec expiry{{0, 0}, deadline};
  return deadline_timer() >= 0 &&
         ::timerfd_settime(deadline_timer(), TFD_TIMER_ABSTIME, &expiry, nullptr) == 0;
}

}  // namespace

int poll_until(pollfd* watched, nfds_t count, const timespec* deadline) {
  if (deadline == nullptr) return ::poll(watched, count, -1);
  if (count >= most_watched || !arm(*deadline)) {
    // No timer to be had: the kernel's own timeout, to the nanosecond asked.
    timespec left = monotonic_clock::left_until(*deadline);
    if (left.tv_sec < 0) left = {0, 0};
    return ::ppoll(watched, count, &left, nullptr);
  }
  pollfd with_timer[most_watched];
  for (nfds_t at = 0; at < count; ++at) with_timer[at] = watched[at];
  with_timer[count] = {deadline_timer(), POLLIN, 0};
  const int ready = ::poll(with_timer, count + 1, -1);
  int ready_watched = 0;
  for (nfds_t at = 0; at < count; ++at) {
    watched[at].revents = with_timer[at].revents;
    if (watched[at].revents != 0) ++ready_watched;
  }
  return ready < 0 ? ready : ready_watched;
}
