// A run in play for the run tests: the whole app, the play button clicked,
// the guillotine in view, and helpers to lay a stack and take bills.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "hazards/guillotine_controller.h"
#include "run/round_steps.h"
#include "services/local_ads.h"
#include "tests/support/game_fixture.h"

namespace test {

class RunGame {
 public:
  explicit RunGame(std::string dataDir = "", std::function<void(eng::World&)> beforeStart = nullptr)
      : app_(std::move(dataDir), std::move(beforeStart)) {
    app_.untilGameScene();
    app_.frames(2);
  }

  GameApp& app() { return app_; }
  run::GameController& gc() { return app_.gc(); }
  eng::World& world() { return app_.world(); }
  void frames(int n) { app_.frames(n); }

  // The local ad service: no video from now on, as when none is to be had.
  void noVideos() {
    if (auto* ads = dynamic_cast<services::LocalAds*>(platform::services(world()).ads.get()))
      ads->setRewardedAvailable(false);
  }

  // Starts a run in the tap scheme and waits until the guillotine is in view.
  void play(bool holdToGrab = false) {
    app_.click("PlayButton");
    gc().runState().holdToGrab = holdToGrab;
    for (int i = 0; i < 120 && gc().guillotine->hide; ++i) frames(1);
    ASSERT_FALSE(gc().guillotine->hide) << "the guillotine came in";
  }

  // Replaces the step's stack by n fresh bills.
  void stack(int n) {
    run::RoundSteps& steps = *gc().roundSteps();
    while (steps.billCount() > 0)
      if (eng::Object* bill = steps.takeTopBill()) world().destroy(*bill);
    steps.layBills(n);
  }

  // The hand takes the top bill and cashes it now, as a press while carrying does.
  void take() {
    auto& g = gc();
    g.runState().grabbed = true;
    g.runState().grabProcessStarted = true;
    g.roundSteps()->bills().back()->setActive(false);
    g.CollectGrabbed();
  }

  // Pointer events at a screen point (from the lower left) away from every control.
  void press() { input().pointerDown(540, 700); }
  void release() { input().pointerUp(540, 700); }

  std::vector<std::string> texts() {
    std::vector<eng::ui::ShownText> shownTexts;
    eng::ui::visibleTexts(world(), shownTexts);
    std::vector<std::string> out;
    for (auto& t : shownTexts) out.push_back(t.text->text);
    return out;
  }
  bool showsText(const std::string& text) {
    for (auto& t : texts())
      if (t == text) return true;
    return false;
  }

 private:
  eng::Input& input() { return world().module<eng::Input>(); }
  GameApp app_;
};

}  // namespace test
