#include "console/posix/key_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace key_reader {
namespace {

constexpr int escape = 0x1b;
// The bytes of one key arrive together; a longer gap means a new key press.
constexpr int sequence_gap_ms = 30;

// A byte read past the end of a key: the start of the next key press.
int pushed_back = -1;

int read_byte(int fd) {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = ::read(fd, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

int read_byte_within(int fd, int milliseconds) {
  pollfd ready{fd, POLLIN, 0};
  int count = 0;
  do {
    count = ::poll(&ready, 1, milliseconds);
  } while (count < 0 && errno == EINTR);
  return count == 1 ? read_byte(fd) : -1;
}

void consume_escape_sequence(int fd) {
  const int second = read_byte_within(fd, sequence_gap_ms);
  if (second < 0) return;  // a lone Esc
  if (second == escape) {
    pushed_back = second;
    return;
  }
  if (second == 'O') {  // SS3: one more byte
    read_byte_within(fd, sequence_gap_ms);
    return;
  }
  if (second != '[') return;  // Alt with a key
  for (;;) {                  // CSI: parameters, then a final byte
    const int next = read_byte_within(fd, sequence_gap_ms);
    if (next < 0 || (next >= 0x40 && next <= 0x7e)) return;
    if (next < 0x20 || next > 0x3f) {
      pushed_back = next;
      return;
    }
  }
}

int utf8_continuations(int lead) {
  if (lead >= 0xf0 && lead <= 0xf7) return 3;
  if (lead >= 0xe0) return 2;
  if (lead >= 0xc0) return 1;
  return 0;
}

void consume_utf8_continuations(int fd, int count) {
  for (; count > 0; --count) {
    const int next = read_byte_within(fd, sequence_gap_ms);
    if (next < 0) return;
    if ((next & 0xc0) != 0x80) {
      pushed_back = next;
      return;
    }
  }
}

}  // namespace

bool read_key_press(int fd) {
  int first = pushed_back;
  pushed_back = -1;
  if (first < 0) first = read_byte(fd);
  if (first < 0) return false;
  if (first == escape) {
    consume_escape_sequence(fd);
  } else if (first < 0xf8) {
    consume_utf8_continuations(fd, utf8_continuations(first));
  }
  return true;
}

}  // namespace key_reader
