// talverin-headless: runs the game without a window, for tests and tools.
#include "frontends/headless/lib/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return headless::runMain(args);
}
