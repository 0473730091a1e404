// The console services on the Windows console, through the console API: no
// command interpreter is started for clearing, colours or the pause.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "console/colour_preference.hpp"
#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/error_output.hpp"
#include "console/failure.hpp"
#include "console/text/key_presses.hpp"
#include "console/windows/console_streams.hpp"
#include "console/windows/wide_text.hpp"

namespace console {
namespace {

// "color 79": background 7 (white), text 9 (light blue).
constexpr WORD game_attributes = 0x79;

HANDLE screen = INVALID_HANDLE_VALUE;    // standard output, when it is a console
ConsoleOutput* screen_output = nullptr;  // and the game's text on it
HANDLE keyboard = INVALID_HANDLE_VALUE;  // the console's input, even when stdin is redirected
WORD original_attributes = 0;
DWORD repeats_left = 0;  // a held key reported once with a repeat count
// A character outside the Basic Multilingual Plane comes as two events, one
// per surrogate; one of several code points, as several characters.
wide_text::Decoder key_text;
KeyPresses presses;
volatile LONG restored = 1;

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

// Gives every cell of the window these colours, as "color" does.
void paint_whole_buffer(WORD attributes) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputAttribute(screen, attributes, cells, COORD{0, 0}, &done);
  SetConsoleTextAttribute(screen, attributes);
}

void restore_console() {
  if (InterlockedExchange(&restored, 1) != 0) return;
  std::cout.flush();
  paint_whole_buffer(original_attributes);
}

// Ctrl+C, Ctrl+Break and closing the window end the game: the console gets
// its colours back first. Runs on a thread of its own.
BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      if (InterlockedExchange(&restored, 1) == 0) paint_whole_buffer(original_attributes);
      return FALSE;  // the default handler then ends the process
    default:
      return FALSE;
  }
}

bool is_modifier(WORD key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

}  // namespace

void start() {
  std::ios::sync_with_stdio(false);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  // Never destroyed, like the streams that keep pointing at them.
  if (is_console(output)) {
    screen_output = new ConsoleOutput(output);
    std::cout.rdbuf(screen_output);
    screen = output;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    original_attributes = info.wAttributes;
    restored = 0;
  }
  if (const HANDLE input = GetStdHandle(STD_INPUT_HANDLE); is_console(input)) {
    std::cin.rdbuf(new ConsoleInput(input, screen_output));
  } else if (input != INVALID_HANDLE_VALUE && input != nullptr) {
    std::cin.rdbuf(new RedirectedInput(input));
  }
  const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   0, nullptr);
  if (is_console(input)) keyboard = input;
  SetConsoleCtrlHandler(on_console_event, TRUE);
  std::atexit(restore_console);
}

}  // namespace console

// The console's own, reached through its handles (console's helpers above).
namespace backend {

using namespace console;

// The console offers no controls of its own for an answer.
void expect_answer(Answer, std::size_t, std::size_t) {}

void clear_screen() {
  if (screen == INVALID_HANDLE_VALUE) return;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterW(screen, L' ', cells, COORD{0, 0}, &done);
  FillConsoleOutputAttribute(screen, info.wAttributes, cells, COORD{0, 0}, &done);
  SetConsoleCursorPosition(screen, COORD{0, 0});
  screen_output->row_ended();
}

void set_game_colours() {
  if (screen != INVALID_HANDLE_VALUE && colours_wanted()) paint_whole_buffer(game_attributes);
}

// One press is one key-down event, whatever the key: an arrow or an accented
// letter never counts twice, and Shift or Ctrl alone is no press; a
// character counts once, whatever the events its code points take.
void read_key() {
  if (keyboard == INVALID_HANDLE_VALUE) return;
  if (repeats_left > 0) {
    --repeats_left;
    return;
  }
  for (;;) {
    INPUT_RECORD record{};
    DWORD read = 0;
    if (!ReadConsoleInputW(keyboard, &record, 1, &read)) console::end_process(0);
    if (read != 1 || record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    if (!key.bKeyDown || is_modifier(key.wVirtualKeyCode)) continue;
    const wchar_t unit = key.uChar.UnicodeChar;
    const std::string character = unit == 0 ? std::string() : key_text.take({&unit, 1});
    if (unit != 0 && character.empty()) continue;  // half a surrogate pair
    if (!presses.is_new_press(character)) continue;
    repeats_left = key.wRepeatCount > 0 ? key.wRepeatCount - 1U : 0U;
    return;
  }
}

void wait_ms(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

void end_process(int status) {
  restore_console();
  std::exit(status);
}

}  // namespace backend

namespace console {

void write_error(std::string_view text) {
  const HANDLE error_output = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (is_console(error_output)) {
    const std::wstring units = wide_text::Encoder().take(text);
    WriteConsoleW(error_output, units.data(), static_cast<DWORD>(units.size()), &written, nullptr);
  } else {
    WriteFile(error_output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

void end_on_failure(const char* what, int error) {
  restore_console();
  char message[256];
  const std::size_t size = failure_message(message, sizeof message, what, error);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), message, static_cast<DWORD>(size), &written, nullptr);
  std::_Exit(1);
}

}  // namespace console
