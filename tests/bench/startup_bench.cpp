// Start-up of programs that write the menu and end, standard input empty and
// standard output not a terminal: each program run in turn with the others,
// so a machine that drifts slower or faster moves them all alike (timing all
// runs of one before the next lets the drift decide the ratio).
//   usage: startup_bench RUNS BASELINE PROGRAM...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Spawn to exit, in milliseconds; negative when the program could not run.
double run_once(const char* program, const posix_spawn_file_actions_t& actions) {
  char* const argv[] = {const_cast<char*>(program), nullptr};
  const auto started = Clock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  const auto ended = Clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(ended - started).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<const char*> programs(argv + 2, argv + argc);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::vector<double>> times(programs.size());
  for (int run = -runs / 20; run < runs; ++run) {  // a twentieth more first, as warm-up
    for (std::size_t at = 0; at < programs.size(); ++at) {
      const double taken = run_once(programs[at], actions);
      if (taken < 0) {
        std::fprintf(stderr, "startup_bench: %s did not run to status 0\n", programs[at]);
        return 1;
      }
      if (run >= 0) times[at].push_back(taken);
    }
  }
  const double baseline = median(times[0]);
  for (std::size_t at = 0; at < programs.size(); ++at) {
    std::printf("%s %.3f %.2f\n", programs[at], median(times[at]), median(times[at]) / baseline);
  }
  return 0;
}
