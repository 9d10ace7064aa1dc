// The game in a resizable window: SDL events to the input module, the game
// stepped by the measured frame time, drawn with vertical sync, the sound on
// the default device. Losing focus or minimising pauses the game (and saves
// its preferences); closing the window ends it.
#pragma once
#include "frontends/desktop/lib/options.h"

namespace desktop {

// Returns the process exit code.
int playInWindow(const Options& options);

}  // namespace desktop
