// Game state that lives as long as the process: it survives scene reloads, and
// an app starts from what a fresh process has. Each App sets it back when it is
// created, so one process can run several apps one after another (the headless
// runner, tools and tests) and each starts as a new launch of the game.
#pragma once

namespace app {

void resetProcessState();

}  // namespace app
