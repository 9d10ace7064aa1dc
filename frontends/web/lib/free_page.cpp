/*
 * Plays one app for the page's whole life: when the pacer yields a step, the game runs a frame,
 * sound is pumped and the picture is drawn.
 */
#include "frontends/web/lib/free_page.h"

#include <emscripten.h>

namespace web {

bool FreePage::startGame(std::string* error) {
  app::AppConfig config = appConfig(sessionSeed());
  config.simulatedClock = false;
  game_ = std::make_unique<app::App>(config);
  return attach(*game_, error);
}

void FreePage::pauseGame(bool paused) {
  game_->setPaused(paused);
  pacer_.reset();
}

void FreePage::advance() {
  eng::World& world = game_->world();
  const int fps = world.time().targetFrameRate;
  // A target rate of 0 or less counts as 60.
  const auto step = pacer_.next(emscripten_get_now() / 1000.0, fps > 0 ? fps : 60);
  // Nothing is due, so the last picture stays up.
  if (!step) return;
  if (fitCanvas()) world.screen().setSize(pixels().width, pixels().height);
  const double start = emscripten_get_now();
  game_->frame(*step);
  if (audio()) audio()->pump();
  timeStep(emscripten_get_now() - start);
  draw();
}

}  // namespace web
