/*
 * Builds an argv-like array from the UTF-16 command line, each argument decoded on its own.
 */
#include "console/windows/utf8_arguments.hpp"

#include <windows.h>
#include <shellapi.h>

#include <string_view>

#include "console/windows/wide_text.hpp"

Utf8Arguments::Utf8Arguments(int argc, char* argv[]) {
  int wide_count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wide_count); wide != nullptr) {
    for (int at = 0; at < wide_count; ++at) {
      wide_text::Decoder decoder;
      texts_.push_back(decoder.take(std::wstring_view(wide[at])));
    }
    LocalFree(wide);
  } else {
    texts_.assign(argv, argv + argc);
  }
  // Taken only once all texts are stored: a growing vector moves its strings, which would leave
  // earlier pointers dangling.
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}
