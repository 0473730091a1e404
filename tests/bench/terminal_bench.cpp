// Plays a two-player match of one set in a pseudo-terminal, twice, as a
// person would, and measures from the outside: how soon the next throw screen
// shows after the last key of a throw screen, how long each 1500 ms wait
// really lasts on the screen, and the CPU time and peak memory of each run.
#include <sys/wait.h>

#include <algorithm>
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

// One side's throw: the key, then the value and the total, each after a wait.
bool throw_die(PtySession& game, const std::string& name, Samples& waits) {
  if (!expect(game.wait_for("Lancia il dado " + name + "  "), "throw prompt")) return false;
  const auto pressed = Clock::now();
  game.type("k");
  if (!expect(game.wait_for("Punteggio totale = "), "value")) return false;
  const auto value_shown = Clock::now();
  if (!expect(game.wait_for_more(), "total")) return false;
  const auto total_shown = Clock::now();
  waits.add(pressed, value_shown);
  waits.add(value_shown, total_shown);
  return true;
}

bool play_set(PtySession& game, Samples& key_latency, Samples& waits) {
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
  long cpu_us;
  long peak_kib;
};

// Start, one whole set, farewell.
bool play_match(Samples& key_latency, Samples& waits, Run& run) {
  PtySession game;
  if (!expect(game.wait_for("premi invio..."), "menu")) return false;
  game.type("g\nAnna\nBruno\n");
  if (!play_set(game, key_latency, waits)) return false;
  game.type("2\ne\n");
  if (!expect(game.wait_for("Fine del programma"), "farewell")) return false;
  game.type("k");
  const std::optional<int> status = game.wait_exit();
  if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
    std::fprintf(stderr, "bench: the game did not end well\n");
    return false;
  }
  const rusage& used = game.usage();
  run.cpu_us = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000L +
               used.ru_utime.tv_usec + used.ru_stime.tv_usec;
  run.peak_kib = used.ru_maxrss;
  return true;
}

}  // namespace

int main() {
  Samples key_latency;
  Samples waits;
  Run runs[2]{};
  for (Run& run : runs) {
    if (!play_match(key_latency, waits, run)) return 1;
  }
  std::printf("| key latency, last key of a throw screen to the next screen | median %.3f ms "
              "(min %.3f, max %.3f; %zu samples) |\n",
              key_latency.median(), key_latency.min(), key_latency.max(),
              key_latency.values.size());
  std::printf("| each 1500 ms wait as seen on the screen | median %+.2f ms (min %+.2f, max %+.2f; "
              "%zu samples) |\n",
              waits.median() - 1500, waits.min() - 1500, waits.max() - 1500, waits.values.size());
  std::printf("| CPU time of a process playing one whole set with its real waits | %.2f ms and "
              "%.2f ms (two runs) |\n",
              static_cast<double>(runs[0].cpu_us) / 1e3, static_cast<double>(runs[1].cpu_us) / 1e3);
  std::printf("| peak resident memory of the game in a terminal, one whole set | %ld KiB |\n",
              std::max(runs[0].peak_kib, runs[1].peak_kib));
  return 0;
}
