#include "console/windows/wide_text.hpp"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "console/text/utf8.hpp"

namespace wide_text {
namespace {

// The system's own converters: without MB_ERR_INVALID_CHARS and
// WC_ERR_INVALID_CHARS they put U+FFFD where the input is broken.
std::wstring to_utf16(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, out.data(), units);
  return out;
}

std::string to_utf8(std::wstring_view units) {
  if (units.empty()) return {};
  const int size = static_cast<int>(units.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, units.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, units.data(), size, out.data(), bytes, nullptr, nullptr);
  return out;
}

// Where a character cut at the end of `bytes` starts; its size when none is.
std::size_t end_of_whole_characters(std::string_view bytes) {
  std::size_t start = bytes.size();
  // A character takes at most four bytes: look no further back.
  for (std::size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (utf8::is_continuation(byte)) continue;
    const std::size_t needed = utf8::length(byte);
    if (needed > back) start = bytes.size() - back;
    break;
  }
  return start;
}

bool is_high_surrogate(wchar_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }

}  // namespace

std::wstring Encoder::take(std::string_view bytes) {
  pending_.append(bytes);
  const std::size_t whole = end_of_whole_characters(pending_);
  std::wstring out = to_utf16(std::string_view(pending_).substr(0, whole));
  pending_.erase(0, whole);
  return out;
}

std::string Decoder::take(std::wstring_view units) {
  pending_.append(units);
  const bool cut = !pending_.empty() && is_high_surrogate(pending_.back());
  const std::size_t whole = pending_.size() - (cut ? 1 : 0);
  std::string out = to_utf8(std::wstring_view(pending_).substr(0, whole));
  pending_.erase(0, whole);
  return out;
}

}  // namespace wide_text
