// The game's leaderboard screen: tabs for the two boards (best round, best score) and the spans,
// a page of the top, the players around the player, the choice to appear on the public boards,
// a status line and a close button.
#pragma once
#include "engine/core/world.h"

namespace content {

// Builds the screen on a canvas; it opens when the game services show their boards, over
// `covered` (the settings), which it hides meanwhile.
void buildLeaderboardScreen(eng::World& w, eng::Object& canvas, eng::Object* covered);

}  // namespace content
