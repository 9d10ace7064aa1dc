// The publisher kit's state that lives as long as the process: each App sets it
// back when it is created, so one process can run several apps one after another
// (the headless runner, tools and tests) and each starts as a new launch of the
// game. The game's own lasting state is the world's GameSession.
#pragma once

namespace app {

void resetProcessState();

}  // namespace app
