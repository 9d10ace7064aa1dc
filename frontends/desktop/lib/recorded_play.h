// The game in the window for a boards server (--boards-url): every session is recorded so the
// server can replay it. The game steps at the headless runner's fixed 1/60 s (as many steps as
// the display's time asks, at most three a frame), its input reaches it as the runner's script
// actions (so the journal holds exactly what it played), and its wall clock starts at the
// ticket's moment. A session ends at the scene's reload after a game over: its journal goes to
// the server and a fresh session starts from a new ticket, from the store the last one left.
// Closing the window ends the session in play the same way.
#pragma once
#include "frontends/desktop/lib/options.h"
#include "frontends/desktop/lib/sdl_input.h"

namespace desktop {

class GlWindow;

int playRecorded(const Options& options, GlWindow& window, PointerSpace& space);

}  // namespace desktop
