#include "console/web/page_bridge.hpp"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

#include "console/text/text_cells.hpp"

// The text is copied out of the module's memory at once: the emulator
// parses it later, when that memory may hold something else.
EM_JS(void, dadi_page_write, (const char* bytes, std::size_t size), {
  Module.dadiPage.write(HEAPU8.slice(bytes, bytes + size));
});

// HEAPU8 is looked up after the wait: memory may have grown meanwhile. A
// new window size comes back as -1.
EM_ASYNC_JS(int, dadi_page_read, (char* into, std::size_t size, int timeout_ms), {
  const typed = await Module.dadiPage.read(size, timeout_ms);
  if (typed === null) return -1;
  HEAPU8.set(typed, into);
  return typed.length;
});

EM_ASYNC_JS(int, dadi_page_pause, (int ms), {
  return (await Module.dadiPage.pause(ms)) ? 1 : 0;
});

// The row and the column in one number, as one call returns one value.
EM_ASYNC_JS(double, dadi_page_cursor, (), {
  const cursor = await Module.dadiPage.cursor();
  return cursor.row * 65536 + cursor.column;
});

EM_JS(void, dadi_page_reading, (int read), { Module.dadiPage.reading(read); });
EM_JS(void, dadi_page_asks, (int answer), { Module.dadiPage.asks(answer); });

EM_JS(std::size_t, dadi_page_columns, (), { return Module.dadiPage.columns(); });
EM_JS(std::size_t, dadi_page_rows, (), { return Module.dadiPage.rows(); });

// The module then sleeps for good, as an ended process does nothing more.
// The runtime's own exit would throw the status through the browser's
// promises after a wait, which some engines report as an error.
EM_ASYNC_JS(void, dadi_page_finish, (int status), {
  Module.dadiPage.finished(status);
  await new Promise(() => {});
});

// The emulator counts a character's cells with the game's own tables, so
// the two never part over an emoji, a wide letter or a joining mark.
extern "C" EMSCRIPTEN_KEEPALIVE int dadi_cell_width(std::int32_t code_point) {
  if (code_point < 0x20 || (code_point >= 0x7f && code_point < 0xa0)) return 0;
  return static_cast<int>(text_cells::width(code_point));
}

// A failure may come from where the module cannot sleep (the new handler,
// deep in an allocation): the module's stack is dropped at once, by the
// exception the runtime itself takes for "nothing more to run".
EM_JS(void, dadi_page_fail, (int status), {
  Module.dadiPage.finished(status);
  throw 'unwind';
});

namespace page {

void write(const char* bytes, std::size_t size) {
  if (size > 0) dadi_page_write(bytes, size);
}

ReadResult read(char* into, std::size_t size, int timeout_ms) {
  const int got = dadi_page_read(into, size, timeout_ms);
  if (got < 0) return {0, true};
  return {static_cast<std::size_t>(got), false};
}

bool pause(int ms) { return dadi_page_pause(ms) != 0; }

Cursor cursor() {
  const auto both = static_cast<std::size_t>(dadi_page_cursor());
  return {both / 65536, both % 65536};
}

void reading(Read read) { dadi_page_reading(static_cast<int>(read)); }

void asks(Read answer) { dadi_page_asks(static_cast<int>(answer)); }

std::size_t columns() { return dadi_page_columns(); }

std::size_t rows() { return dadi_page_rows(); }

void finish(int status) {
  dadi_page_finish(status);
  std::abort();  // never reached: the page never wakes the module again
}

void fail(int status) {
  dadi_page_fail(status);
  std::abort();  // never reached: the exception leaves the module
}

}  // namespace page
