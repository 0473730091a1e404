#pragma once

#include <cstddef>

// How the game ends when something it needs fails: lost output, input that
// cannot be read, memory run out. Never quietly, never as a success.
namespace console {

// Ends the process with status 1: the terminal put back as it was found,
// then the failure told on standard error. `error` is an errno value, or 0
// when `what` says it all. Each real backend provides it.
[[noreturn]] void end_on_failure(const char* what, int error);

// The one place that decides about lost output, for every backend: flushes
// the game's output, and ends the game on a failure when it could not be
// written, whatever the stream under std::cout.
void flush_game_output();

// For a backend's end_on_failure: writes out the game's text, once; a
// failure met on the way (the output itself) just ends.
void flush_before_failure();

// Called by a stream buffer under std::cout whose text could not be
// written, with errno's value then: flush_game_output() tells it.
void note_output_error(int error);

// The one line that tells it, as the programs of the system do:
// "dadi: <what failed>: <why>\n". Plain ASCII, in Italian, for the Windows
// console's code pages too. Fills `into` without allocating, so that running
// out of memory can still be told; returns the bytes written.
std::size_t failure_message(char* into, std::size_t size, const char* what, int error);

// What failed, as the backends name it.
inline constexpr char output_lost[] = "impossibile scrivere sull'uscita standard";
inline constexpr char input_unreadable[] = "impossibile leggere l'ingresso standard";
inline constexpr char keyboard_unreadable[] = "impossibile leggere la tastiera";
inline constexpr char memory_exhausted[] = "memoria esaurita";

}  // namespace console
