// Plays a two-player match of one set in a pseudo-terminal, twice, as a
// person would, and measures from the outside: how soon the next throw screen
// shows after the last key of a throw screen, how long each 1500 ms wait
// really lasts on the screen, and the CPU time and peak memory of each run.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/pty_session.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Samples {
  std::vector<double> values;
  void add(Clock::time_point from, Clock::time_point to) {
    values.push_back(Milliseconds(to - from).count());
  }
  double median() {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }
  double min() const { return *std::min_element(values.begin(), values.end()); }
  double max() const { return *std::max_element(values.begin(), values.end()); }
};

bool expect(bool seen, const char* what) {
  if (!seen) std::fprintf(stderr, "bench: '%s' did not show\n", what);
  return seen;
}

struct Waits {
  Samples after_key;    // key press to value: the start is the harness's own write
  Samples after_value;  // value to total: the start is when the harness saw the value
};

// One side's throw: the key, then the value and the total, each after a wait.
bool throw_die(PtySession& game, const std::string& name, Waits& waits) {
  if (!expect(game.wait_for("Lancia il dado " + name + "  "), "throw prompt")) return false;
  const auto pressed = Clock::now();
  game.type("k");
  if (!expect(game.wait_for("Punteggio totale = "), "value")) return false;
  const auto value_shown = Clock::now();
  if (!expect(game.wait_for_more(), "total")) return false;
  const auto total_shown = Clock::now();
  waits.after_key.add(pressed, value_shown);
  waits.after_value.add(value_shown, total_shown);
  return true;
}

bool play_set(PtySession& game, Samples& key_latency, Waits& waits) {
  if (!expect(game.wait_for("Anna fai la tua puntata = "), "bet")) return false;
  game.type("10\n");
  if (!expect(game.wait_for("Bruno fai la tua puntata = "), "bet")) return false;
  game.type("10\n");
  Clock::time_point last_key{};
  for (int number = 1; number <= 5; ++number) {
    if (!expect(game.wait_for("Lancio numero " + std::to_string(number)), "throw screen")) {
      return false;
    }
    if (number > 1) key_latency.add(last_key, Clock::now());
    if (!throw_die(game, "Anna", waits) || !throw_die(game, "Bruno", waits)) return false;
    last_key = Clock::now();
    game.type("k");
  }
  return expect(game.wait_for("per terminare."), "continue prompt");
}

struct Run {
  double set_cpu_ms;      // on the CPU from the menu to the end of the set
  double process_cpu_ms;  // the whole process, start-up included
  long peak_kib;
};

// Time the process has spent on a CPU, in nanoseconds, to the nanosecond.
long long cpu_ns(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
  long long on_cpu = -1;
  if (file != nullptr) {
    if (std::fscanf(file, "%lld", &on_cpu) != 1) on_cpu = -1;
    std::fclose(file);
  }
  return on_cpu;
}

// Start, one whole set, farewell; `program`: the game built another way, if not empty.
bool play_match(Samples& key_latency, Waits& waits, Run& run, const std::string& program = {}) {
  PtySession game({.program = program});
  if (!expect(game.wait_for("premi invio..."), "menu")) return false;
  const long long at_menu = cpu_ns(game.pid());
  game.type("g\nAnna\nBruno\n");
  if (!play_set(game, key_latency, waits)) return false;
  run.set_cpu_ms = static_cast<double>(cpu_ns(game.pid()) - at_menu) / 1e6;
  game.type("2\ne\n");
  if (!expect(game.wait_for("Fine del programma"), "farewell")) return false;
  game.type("k");
  const std::optional<int> status = game.wait_exit();
  if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
    std::fprintf(stderr, "bench: the game did not end well\n");
    return false;
  }
  const rusage& used = game.usage();
  const long cpu_us = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000L +
                      used.ru_utime.tv_usec + used.ru_stime.tv_usec;
  run.process_cpu_ms = static_cast<double>(cpu_us) / 1e3;
  run.peak_kib = used.ru_maxrss;
  return true;
}

// Peak memory of a game on a terminal whose standard input is a file holding
// a name and `refusals` bets that are no number, then the end of input.
long peak_after_refused_bets(int refusals) {
  char path[] = "/tmp/dadi-bets-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) return -1;
  std::string input = "p\nMario\n";
  for (int bet = 0; bet < refusals; ++bet) input += "x\n";
  const bool written =
      ::write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
  ::close(fd);
  long peak = -1;
  if (written) {
    PtySession game({.input_file = std::string(path)});
    if (game.wait_exit(std::chrono::seconds(120))) peak = game.usage().ru_maxrss;
  }
  ::unlink(path);
  return peak;
}

// Peak memory after `cycles` times pasting 4,000 characters at the name
// prompt and erasing them one by one.
long peak_after_paste_and_erase(int cycles) {
  PtySession game;
  if (!expect(game.wait_for("premi invio..."), "menu")) return -1;
  game.type("p\n");
  if (!expect(game.wait_for("nome = "), "name prompt")) return -1;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    game.type(std::string(4000, 'a') + std::string(4000, '\x7f'));
  }
  game.type("\x04");  // Ctrl-D on the empty line: the end of input
  if (!game.wait_exit(std::chrono::seconds(60))) return -1;
  return game.usage().ru_maxrss;
}

void print_memory_figures() {
  const long ten = peak_after_refused_bets(10);
  const long many = peak_after_refused_bets(100'000);
  const long pasted = peak_after_paste_and_erase(20);
  if (ten <= 0 || many <= 0 || pasted <= 0) {
    std::fprintf(stderr, "bench: a memory run did not end\n");
    return;
  }
  std::printf("| peak memory after 100,000 refused bets, against 10 (wait4 rusage) | %ld KiB "
              "against %ld KiB: %.2f times |\n",
              many, ten, static_cast<double>(many) / static_cast<double>(ten));
  std::printf("| peak memory after 20 cycles of pasting 4,000 characters and erasing them, "
              "against 10 refused bets | %ld KiB: %.2f times |\n",
              pasted, static_cast<double>(pasted) / static_cast<double>(ten));
}

// Fork to the menu's prompt on the screen of a pseudo-terminal: there the
// game reads its terminal's terminfo entry and sets the terminal up. Taken
// in turns with the baseline, so both see the same machine.
void print_startup_in_a_terminal(const char* baseline) {
  constexpr int runs = 300;
  Samples game_ms;
  Samples baseline_ms;
  for (int run = 0; run < runs; ++run) {
    for (auto [program, samples] : {std::pair{std::string(), &game_ms},
                                    std::pair{std::string(baseline), &baseline_ms}}) {
      const auto started = Clock::now();
      PtySession session({.program = program});
      if (!expect(session.wait_for("premi invio..."), "menu")) return;
      samples->add(started, Clock::now());
      session.type("\x04");  // the game leaves at the end of input
      session.wait_exit();
    }
  }
  std::printf(
      "| start-up to the menu on the screen, in a pseudo-terminal (TERM=xterm-256color, "
      "median of %d) | %.3f ms; minimal C program %.3f ms: %.2f times |\n",
      runs, game_ms.median(), baseline_ms.median(), game_ms.median() / baseline_ms.median());
}

void print_waits(const char* build, Waits& waits) {
  for (auto [what, samples] : {std::pair{"key press to die value", &waits.after_key},
                                std::pair{"die value to total", &waits.after_value}}) {
    std::printf("| 1500 ms wait, %s, as seen on the screen (%s) | median %+.2f ms (min %+.2f, "
                "max %+.2f; %zu samples) |\n",
                what, build, samples->median() - 1500, samples->min() - 1500,
                samples->max() - 1500, samples->values.size());
  }
}

// Two matches of the game, or of `program` (the game built another way).
struct Matches {
  Samples key_latency;
  Waits waits;
  Run runs[2]{};
};

bool play_two_matches(Matches& matches, const std::string& program = {}) {
  for (Run& run : matches.runs) {
    if (!play_match(matches.key_latency, matches.waits, run, program)) return false;
  }
  return true;
}

}  // namespace

// The arguments: the minimal C program that writes the menu and exits, and
// the game built from POSIX calls alone.
int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MINIMAL_MENU_PROGRAM PORTABLE_GAME\n", argv[0]);
    return 2;
  }
  Matches game;
  Matches portable;
  if (!play_two_matches(game) || !play_two_matches(portable, argv[2])) return 1;
  Samples& key_latency = game.key_latency;
  const Run(&runs)[2] = game.runs;
  std::printf("| key latency, last key of a throw screen to the next screen | median %.3f ms "
              "(min %.3f, max %.3f; %zu samples) |\n",
              key_latency.median(), key_latency.min(), key_latency.max(),
              key_latency.values.size());
  print_waits("Linux: timerfd", game.waits);
  print_waits("POSIX calls alone: poll", portable.waits);
  std::printf("| CPU time over one whole set with its real waits (schedstat, menu to the end "
              "of the set) | %.2f ms and %.2f ms (two runs) |\n",
              runs[0].set_cpu_ms, runs[1].set_cpu_ms);
  std::printf("| CPU time of the whole process: start-up, one set, farewell (wait4 rusage) | "
              "%.2f ms and %.2f ms (two runs) |\n",
              runs[0].process_cpu_ms, runs[1].process_cpu_ms);
  std::printf("| peak resident memory of the game in a terminal, one whole set | %ld KiB |\n",
              std::max(runs[0].peak_kib, runs[1].peak_kib));
  print_memory_figures();
  print_startup_in_a_terminal(argv[1]);
  return 0;
}
