/*
 * Runs the game as a series of recorded lives, stepping each at a fixed rate through the recorder.
 * Input, pauses, resizes and time away go in as actions between steps. advance() starts a life
 * once the recorder is ready and ends it when the recorder says it is over.
 */
#include "frontends/web/lib/recorded_page.h"

#include <emscripten.h>

#include "frontends/web/lib/browser.h"

namespace web {

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kMostStepsAFrame = 3;
double nowSeconds() { return emscripten_get_now() / 1000.0; }
}  // namespace

RecordedPage::~RecordedPage() {
  if (living_) endLife();
}

eng::Json RecordedPage::webState() {
  eng::Json web = Page::webState();
  web.set("boards", recorder_->report());
  return web;
}

void RecordedPage::listen(InputTarget& target) {
  input_.pixels = target.pixels;
  input_.onGesture = target.onGesture;
  input_.ignore = target.ignore;
  // Input between lives has no game to reach and is dropped.
  input_.act = [this](const char* verb, std::vector<std::string> args) {
    if (living_) recorder_->act(verb, std::move(args));
  };
  listenForRecordedInput(input_);
}

void RecordedPage::pauseGame(bool paused) {
  // Forgets the last refresh, so time spent paused does not turn into steps.
  lastRefresh_ = -1;
  if (!living_) return;
  recorder_->act("pause", {paused ? "on" : "off"});
  if (paused) {
    recorder_->step();  // the pause reaches the game now, not at the return
    pausedAt_ = nowSeconds();
  } else if (const auto away = static_cast<long long>(nowSeconds() - pausedAt_); away > 0) {
    // The wall clock went on meanwhile; the game's clock moves by as much.
    recorder_->act("clock", {"+" + std::to_string(away)});
  }
}

bool RecordedPage::startLife() {
  fitCanvas();
  app::App& app = recorder_->start(appConfig(sessionSeed()));
  living_ = true;
  lastRefresh_ = -1;
  std::string error;
  if (attach(app, &error)) return true;
  browser::startFailed(error);
  emscripten_cancel_main_loop();
  return false;
}

void RecordedPage::endLife() {
  // The view and sound must let go of the app before the recorder finishes with it.
  detach();
  living_ = false;
  recorder_->finish();
}

void RecordedPage::advance() {
  if (!living_ && (!recorder_->ready() || !startLife())) return;
  if (fitCanvas())
    recorder_->act("screen", {std::to_string(pixels().width), std::to_string(pixels().height)});
  const double now = nowSeconds();
  // The first refresh after a pause or a new life owes exactly one step.
  lag_ = lastRefresh_ < 0 ? kStep : lag_ + (now - lastRefresh_);
  lastRefresh_ = now;
  const double start = emscripten_get_now();
  for (int steps = 0; lag_ >= kStep; ++steps) {
    // After a 100 ms gap about six steps are owed: three run and the rest are dropped, so a slow
    // device does not fall ever further behind.
    if (steps == kMostStepsAFrame) {
      lag_ = 0;
      break;
    }
    recorder_->step();
    lag_ -= kStep;
    if (recorder_->over()) {
      endLife();
      return;
    }
  }
  if (audio()) audio()->pump();
  timeStep(emscripten_get_now() - start);
  draw();
}

}  // namespace web
