/*
 * Finds the session by its type among the world's modules, keeping no global pointer.
 */
#include "core/game_session.h"

#include "engine/core/world.h"

namespace core {

GameSession& gameSession(const eng::World& world) { return world.module<GameSession>(); }

const GameSession* findGameSession(const eng::World& world) { return world.findModule<GameSession>(); }

}  // namespace core
