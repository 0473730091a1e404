#include <new>

#include "console/console.hpp"
#include "console/failure.hpp"
#include "shell/command_line.hpp"
#include "shell/schermate.hpp"
#ifdef _WIN32
#include "console/windows/utf8_arguments.hpp"
#endif

int main(int argc, char* argv[]) {
  // Memory that runs out ends the game the game's way, wherever it happens:
  // the streams would swallow the exception and play on unseen.
  std::set_new_handler([] { console::end_on_failure(console::memory_exhausted, 0); });
#ifdef _WIN32
  Utf8Arguments arguments(argc, argv);
  argc = arguments.count();
  argv = arguments.values();
#endif
  if (const std::optional<int> status = command_line::answer(argc, argv)) return *status;
  console::start();
  dadi::ciclo_principale();
}
