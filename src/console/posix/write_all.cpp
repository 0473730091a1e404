/*
 * Calls write until every byte is out, since one call may take only part of the text, and sleeps
 * in poll while a non-blocking descriptor is full.
 */
#include "console/posix/write_all.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Full, not gone: the reader has only fallen behind.
bool wait_for_room(int fd) {
  pollfd writable{fd, POLLOUT, 0};
  for (;;) {
    // An error or hang-up also ends the wait: the retried write reports it.
    if (::poll(&writable, 1, -1) >= 0) return (writable.revents & POLLNVAL) == 0;
    if (errno != EINTR) return false;
  }
}

}  // namespace

bool write_all(int fd, const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, text, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_for_room(fd)) continue;
      return false;
    }
    text += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}
