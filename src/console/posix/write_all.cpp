#include "console/posix/write_all.hpp"

#include <unistd.h>

#include <cerrno>

bool write_all(int fd, const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, text, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}
