/*
 * Runs each wait through one loop that polls a descriptor beside the one that signals a resume.
 * The callers differ in whether they pass a descriptor, a deadline, and a wish to be told of the
 * resume.
 */
#include "console/posix/blocking.hpp"

#include <cerrno>

#include "console/posix/monotonic_clock.hpp"
#include "console/posix/poll_until.hpp"
#include "console/posix/signals.hpp"

namespace blocking {
namespace {

void (*resume_hook)() = nullptr;

// Waits for `fd` (none when negative) until `deadline` (none when null).
// A resume is told to the hook, or, with `tell_resumed`, ends the wait.
Woke wait(int fd, const timespec* deadline, bool tell_resumed) {
  for (;;) {
    // Checked on each turn because poll_until may return a little early.
    if (deadline != nullptr && monotonic_clock::reached(*deadline)) return Woke::timed_out;
    pollfd watched[2] = {{signals::resume_fd(), POLLIN, 0}, {fd, POLLIN, 0}};
    if (poll_until(watched, 2, deadline) < 0) {
      if (errno == EINTR) continue;
      return Woke::failed;
    }
    // Comes before the descriptor's check: when both are ready, the resume is dealt with first and
    // the input stays unread.
    if (watched[0].revents != 0 && signals::take_resumed()) {
      if (tell_resumed) return Woke::resumed;
      if (resume_hook != nullptr) resume_hook();
    }
    if (watched[1].revents != 0) return Woke::readable;
  }
}

}  // namespace

void on_resume(void (*hook)()) { resume_hook = hook; }

bool until_readable(int fd) { return wait(fd, nullptr, false) == Woke::readable; }

Woke until_readable_or_resumed(int fd, int milliseconds) {
  if (milliseconds < 0) return wait(fd, nullptr, true);
  const timespec deadline = deadline_after(milliseconds);
  return wait(fd, &deadline, true);
}

void until(const timespec& deadline) { wait(-1, &deadline, false); }

timespec deadline_after(int milliseconds) {
  timespec deadline = monotonic_clock::now();
  deadline.tv_sec += milliseconds / 1000;
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000L;
  // Carries into the seconds: 1500 ms after 10 s 700,000,000 ns makes 11 s 1,200,000,000 ns, so 12
  // s 200,000,000 ns.
  if (deadline.tv_nsec >= monotonic_clock::nanoseconds_per_second) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= monotonic_clock::nanoseconds_per_second;
  }
  return deadline;
}

}  // namespace blocking
