#include "console/console.hpp"
#include "shell/schermate.hpp"

int main() {
  console::start();
  dadi::ciclo_principale();
}
