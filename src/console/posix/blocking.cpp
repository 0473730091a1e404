#include "console/posix/blocking.hpp"

#include <poll.h>
#include <sys/timerfd.h>

#include <cerrno>

#include "console/posix/screen_output.hpp"
#include "console/posix/terminal.hpp"

namespace blocking {
namespace {

constexpr long nanoseconds_per_second = 1'000'000'000L;

timespec now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return time;
}

bool reached(const timespec& deadline) {
  const timespec time = now();
  return time.tv_sec > deadline.tv_sec ||
         (time.tv_sec == deadline.tv_sec && time.tv_nsec >= deadline.tv_nsec);
}

timespec left_until(const timespec& deadline) {
  const timespec time = now();
  timespec left{deadline.tv_sec - time.tv_sec, deadline.tv_nsec - time.tv_nsec};
  if (left.tv_nsec < 0) {
    left.tv_sec -= 1;
    left.tv_nsec += nanoseconds_per_second;
  }
  return left;
}

// A poll timeout may end up to a thousandth of itself late (1.5 ms on a
// throw's wait); a timer descriptor ends within microseconds.
int deadline_timer() {
  static const int timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  return timer;
}

bool arm(const timespec& deadline) {
  const itimerspec expiry{{0, 0}, deadline};
  return deadline_timer() >= 0 &&
         ::timerfd_settime(deadline_timer(), TFD_TIMER_ABSTIME, &expiry, nullptr) == 0;
}

// Waits for `fd` (none when negative) until `deadline` (none when null).
// True when `fd` became readable.
bool wait(int fd, const timespec* deadline) {
  const bool timed = deadline != nullptr && arm(*deadline);
  for (;;) {
    if (deadline != nullptr && reached(*deadline)) return false;
    pollfd watched[3] = {{terminal::resume_fd(), POLLIN, 0},
                         {timed ? deadline_timer() : -1, POLLIN, 0},
                         {fd, POLLIN, 0}};
    const timespec left = deadline != nullptr ? left_until(*deadline) : timespec{};
    const bool poll_times_out = deadline != nullptr && !timed;
    const int ready = ::ppoll(watched, 3, poll_times_out ? &left : nullptr, nullptr);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (watched[0].revents != 0 && terminal::take_resumed()) screen_output::repaint();
    if (watched[2].revents != 0) return true;
  }
}

}  // namespace

bool until_readable(int fd) { return wait(fd, nullptr); }

bool readable_within(int fd, int milliseconds) {
  const timespec deadline = deadline_after(milliseconds);
  return wait(fd, &deadline);
}

void until(const timespec& deadline) { wait(-1, &deadline); }

timespec deadline_after(int milliseconds) {
  timespec deadline = now();
  deadline.tv_sec += milliseconds / 1000;
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000L;
  if (deadline.tv_nsec >= nanoseconds_per_second) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= nanoseconds_per_second;
  }
  return deadline;
}

}  // namespace blocking
