#include "console/windows/console_streams.hpp"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <string_view>

#include "console/failure.hpp"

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
  setp(buffer_, buffer_ + sizeof buffer_);
  const std::wstring units = encoder_.take(std::string_view(buffer_, size));
  for (std::size_t done = 0; done < units.size();) {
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

ConsoleInput::int_type ConsoleInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (!ended_) {
    wchar_t units[1024];
    DWORD read = 0;
    if (!ReadConsoleW(console_, units, 1024, &read, nullptr)) {
      console::end_on_failure(console::input_unreadable, errno_from_last_error());
    }
    if (read == 0) break;
    std::wstring_view typed(units, read);
    if (const std::size_t end_key = typed.find(L'\x1a'); end_key != std::wstring_view::npos) {
      typed = typed.substr(0, end_key);
      ended_ = true;
    }
    text_ = decoder_.take(typed);
    // The console ends a line with CR LF; the game's reads expect LF, as the
    // C runtime's text mode gave them.
    for (std::size_t at = text_.find("\r\n"); at != std::string::npos; at = text_.find("\r\n", at)) {
      text_.erase(at, 1);
    }
    if (!text_.empty()) {
      setg(text_.data(), text_.data(), text_.data() + text_.size());
      return traits_type::to_int_type(*gptr());
    }
  }
  return traits_type::eof();
}
