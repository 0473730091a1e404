#include "console/posix/blocking.hpp"

#include <poll.h>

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

// Waits for `fd` (none when negative) until `deadline` (none when null).
// True when `fd` became readable.
bool wait(int fd, const timespec* deadline) {
  for (;;) {
    if (deadline != nullptr && reached(*deadline)) return false;
    pollfd watched[2] = {{terminal::resume_fd(), POLLIN, 0}, {fd, POLLIN, 0}};
    const nfds_t count = fd >= 0 ? 2 : 1;
    const timespec left = deadline != nullptr ? left_until(*deadline) : timespec{};
    const int ready = ::ppoll(watched, count, deadline != nullptr ? &left : nullptr, nullptr);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (watched[0].revents != 0 && terminal::take_resumed()) screen_output::repaint();
    if (count == 2 && watched[1].revents != 0) return true;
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
