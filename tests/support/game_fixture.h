// Runs the whole app headless for game tests: loader, game scene, menu.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_queries.h"
#include "platform/services.h"
#include "run/game_controller.h"
#include "services/local_analytics.h"
#include "tests/support/frame_step.h"

namespace test {

class GameApp {
 public:
  explicit GameApp(std::string dataDir = "", std::function<void(eng::World&)> beforeStart = nullptr,
                   std::uint64_t seed = 1) {
    app::AppConfig cfg;
    cfg.dataDir = std::move(dataDir);
    cfg.seed = seed;
    cfg.beforeStart = std::move(beforeStart);
    app_ = std::make_unique<app::App>(cfg);
  }
  eng::World& world() { return app_->world(); }
  app::App& app() { return *app_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame(kFrame);
  }
  // Runs until the game scene's controller is up (the loader takes a few frames).
  run::GameController& untilGameScene(int maxFrames = 120) {
    for (int i = 0; i < maxFrames && !run::findGameController(world()); ++i) frames(1);
    run::GameController* gc = run::findGameController(world());
    EXPECT_NE(gc, nullptr) << "the game scene did not come up";
    return *gc;
  }
  run::GameController& gc() { return *run::findGameController(world()); }
  // Clicks a control as a tap would, then lets a frame pass.
  void click(const std::string& name) {
    eng::ui::Button* b = eng::ui::findButton(world(), name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(world().module<eng::ui::EventSystem>().click(*b)) << name;
    frames(1);
  }
  eng::Prefs& prefs() { return world().prefs(); }
  services::LocalAnalytics& analytics() {
    return *dynamic_cast<services::LocalAnalytics*>(platform::services(world()).analytics.get());
  }
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (auto& e : analytics().events()) out.push_back(e.describe());
    return out;
  }

 private:
  std::unique_ptr<app::App> app_;
};

}  // namespace test
