#include "core/game_session.h"

#include "engine/core/world.h"

void GameSession::setRunHub(eng::Component& owner, RunHub& hub) {
  hubOwner_ = &owner;
  hub_ = &hub;
}

GameSession& gameSession(const eng::World& world) { return world.module<GameSession>(); }

RunHub* runHub(const eng::World& world) {
  const GameSession* session = world.findModule<GameSession>();
  return session ? session->runHub() : nullptr;
}
