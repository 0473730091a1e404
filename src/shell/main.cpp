#include "console/console.hpp"
#include "shell/command_line.hpp"
#include "shell/schermate.hpp"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = command_line::answer(argc, argv)) return *status;
  console::start();
  dadi::ciclo_principale();
}
