#pragma once

#include <poll.h>
#include <time.h>

// poll() with a deadline on the monotonic clock in place of a timeout: the
// one place where the console differs between Linux and other POSIX systems
// (the build picks poll_until_linux.cpp or poll_until_portable.cpp). It may
// return 0 a little before the deadline: callers check the clock.
//   `deadline`: none when null, and then it waits for `watched` alone.
// Returns what poll() returns.
int poll_until(pollfd* watched, nfds_t count, const timespec* deadline);
