#include "console/web/page_bridge.hpp"

#include <emscripten.h>

// The text is copied out of the module's memory at once: the emulator
// parses it later, when that memory may hold something else.
EM_JS(void, dadi_page_write, (const char* bytes, std::size_t size), {
  Module.dadiPage.write(HEAPU8.slice(bytes, bytes + size));
});

// HEAPU8 is looked up after the wait: memory may have grown meanwhile.
EM_ASYNC_JS(std::size_t, dadi_page_read, (char* into, std::size_t size, int timeout_ms), {
  const typed = await Module.dadiPage.read(size, timeout_ms);
  HEAPU8.set(typed, into);
  return typed.length;
});

EM_JS(std::size_t, dadi_page_columns, (), { return Module.dadiPage.columns(); });

namespace page {

void write(const char* bytes, std::size_t size) {
  if (size > 0) dadi_page_write(bytes, size);
}

std::size_t read(char* into, std::size_t size, int timeout_ms) {
  return dadi_page_read(into, size, timeout_ms);
}

std::size_t columns() { return dadi_page_columns(); }

}  // namespace page
