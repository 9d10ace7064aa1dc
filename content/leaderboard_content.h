// The game's leaderboard screen: the two boards (best round, best score), each
// with the player's rank and entry, a notice while signed out, and a close button.
#pragma once
#include "engine/core/world.h"

namespace content {

// Builds the screen on a canvas; it opens when the game services show their boards, over
// `covered` (the settings), which it hides meanwhile.
void buildLeaderboardScreen(eng::World& w, eng::Object& canvas, eng::Object* covered);

}  // namespace content
