/*
 * Carries the game's text between its UTF-8 streams and Windows handles. Output gathers in a
 * buffer until a flush or a full buffer lays it out, converts it to UTF-16 and writes it. Input
 * comes in chunks: each next_chunk() reads until it has some text to give, and returns an empty
 * string only once the input has ended. Console input also tells the console output when an echoed
 * line ends, since that moves the cursor without passing through the output's layout.
 */
#include "console/windows/console_streams.hpp"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <string_view>

#include "console/input/byte_order_mark.hpp"
#include "console/failure.hpp"
#include "console/text/utf8.hpp"

// Call it straight after the failed call: another system call in between may replace the thread's
// last error.
int errno_from_last_error() {
  switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    default: return EIO;
  }
}

ConsoleOutput::ConsoleOutput(HANDLE console) : console_(console) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

ConsoleOutput::int_type ConsoleOutput::overflow(int_type next) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(next, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(next);
    pbump(1);
  }
  return traits_type::not_eof(next);
}

int ConsoleOutput::sync() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  // The buffer counts as empty before anything is written, so text the console refuses is dropped
  // and not sent again by the next flush. Its bytes stay in place for the view below.
  setp(buffer_, buffer_ + sizeof buffer_);
  const std::size_t columns = width();
  const std::string_view text(buffer_, size);
  const std::wstring units =
      encoder_.take(columns == 0 ? std::string(text) : layout_.write(text, columns));
  for (std::size_t done = 0; done < units.size();) {
    // Long text goes in pieces: 10000 units are written as 8192, then 1808, if the console takes
    // each piece whole.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(units.size() - done, 8192));
    DWORD written = 0;
    if (!WriteConsoleW(console_, units.data() + done, chunk, &written, nullptr) || written == 0) {
      console::note_output_error(errno_from_last_error());
      return -1;
    }
    done += written;
  }
  return 0;
}

std::size_t ConsoleOutput::width() const {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console_, &info) || info.dwSize.X <= 0) return 0;
  return static_cast<std::size_t>(info.dwSize.X);
}

std::string ConsoleInput::next_chunk() {
  while (!ended_) {
    wchar_t units[1024];
    DWORD read = 0;
    if (!ReadConsoleW(console_, units, 1024, &read, nullptr)) {
      console::end_on_failure(console::input_unreadable, errno_from_last_error());
    }
    if (read == 0) break;
    std::wstring_view typed(units, read);
    if (const std::size_t end_key = typed.find(L'\x1a'); end_key != std::wstring_view::npos) {
      // What was typed before Ctrl-Z is still delivered, and the next call reports the end: "ab",
      // Ctrl-Z, "cd" gives "ab".
      typed = typed.substr(0, end_key);
      ended_ = true;
    }
    std::string text = decoder_.take(typed);
    // The console ends a line with CR LF; the game's reads expect LF, as the
    // C runtime's text mode gave them.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
      text.erase(at, 1);
    }
    if (echo_screen_ != nullptr && text.find('\n') != std::string::npos) echo_screen_->row_ended();
    // Half a surrogate pair decodes to nothing yet; returning that empty text would look like the
    // end, so the loop reads on.
    if (!text.empty()) return text;
  }
  return {};
}

std::size_t RedirectedInput::read_more(char* into, std::size_t size) {
  DWORD read = 0;
  if (!ReadFile(input_, into, static_cast<DWORD>(size), &read, nullptr)) {
    // A pipe whose writer has gone has simply ended.
    if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
    console::end_on_failure(console::input_unreadable, errno_from_last_error());
  }
  return read;
}

// A mark read apart from its letter would be no part of it.
void RedirectedInput::complete_last_character(std::string& text) {
  // A pipe may hand over fewer bytes than asked, so the need is worked out again after each read.
  // A chunk ending in C3, the first byte of è (C3 A8), waits for one byte more. If the input ends
  // first, the cut character stays as it is.
  for (std::size_t missing = utf8::missing_bytes(text); missing > 0;
       missing = utf8::missing_bytes(text)) {
    char more[4];
    const std::size_t got = read_more(more, missing);
    if (got == 0) return;
    text.append(more, got);
  }
}

std::string RedirectedInput::next_chunk() {
  std::string text;
  while (!ended_) {
    char bytes[4096];
    std::size_t got = read_more(bytes, sizeof bytes);
    if (encoding_ == Encoding::undecided) {
      // A pipe may deliver even the mark in pieces, so the encoding is decided only when the bytes
      // can no longer be the start of one, or the input ends.
      while (got > 0 && (byte_order_mark::may_begin({bytes, got}, byte_order_mark::utf8) ||
                         byte_order_mark::may_begin({bytes, got}, byte_order_mark::utf16_little_endian))) {
        const std::size_t more = read_more(bytes + got, sizeof bytes - got);
        if (more == 0) break;
        got += more;
      }
      std::string_view start(bytes, got);
      encoding_ = Encoding::bytes;
      if (start.starts_with(byte_order_mark::utf8)) {
        text.assign(start.substr(byte_order_mark::utf8.size()));
      } else if (start.starts_with(byte_order_mark::utf16_little_endian)) {
        encoding_ = Encoding::utf16;
        text.clear();
        odd_byte_.assign(start.substr(byte_order_mark::utf16_little_endian.size()));
      } else {
        text.assign(start);
      }
    } else if (encoding_ == Encoding::bytes) {
      text.assign(bytes, got);
    } else {
      odd_byte_.append(bytes, got);
    }
    if (got == 0) ended_ = true;
    if (encoding_ == Encoding::bytes) complete_last_character(text);
    if (encoding_ == Encoding::utf16) {
      std::wstring units;
      // Only whole pairs are converted: of 5 bytes, 4 make two units and the last waits for the
      // next read.
      const std::size_t whole = odd_byte_.size() / 2 * 2;
      for (std::size_t at = 0; at < whole; at += 2) {
        // The low byte comes first: E8 00 becomes 0x00E8. Without the unsigned casts, E8 would be
        // sign-extended and spoil the high byte.
        units += static_cast<wchar_t>(static_cast<unsigned char>(odd_byte_[at]) |
                                      static_cast<unsigned char>(odd_byte_[at + 1]) << 8);
      }
      odd_byte_.erase(0, whole);
      text = decoder_.take(units);
    }
    // Searched after decoding, because in UTF-16 a 1A byte may be half of another character, as in
    // U+011A.
    if (const std::size_t end_key = text.find('\x1a'); end_key != std::string::npos) {
      text.erase(end_key);
      ended_ = true;
    }
    if (!text.empty()) return text;
  }
  return {};
}
