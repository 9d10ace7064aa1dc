// Helpers for the ad tests: a small world with the local ad service and its
// screens, a recorder of every notification the service delivers, and
// helpers over the whole app (the service, taps on screen points).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ad_screens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_queries.h"
#include "platform/services.h"
#include "services/clocks.h"
#include "services/local_ads.h"

namespace adtest {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr const char* kAppKey = "3a7fc21b";

// Frames that cover at least the given seconds.
inline int framesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)) + 1; }

// Subscribes to every notification of the service and writes down what it heard, in order.
inline void record(platform::AdMediation& ads, std::vector<std::string>& heard) {
  auto* h = &heard;
  auto err = [h](const char* name) {
    return [h, name](const platform::AdError& e) {
      h->push_back(std::string(name) + " " + std::to_string(e.code));
    };
  };
  auto note = [h](const char* name) { return [h, name] { h->push_back(name); }; };
  platform::BannerEvents b;
  b.loaded = note("banner.loaded");
  b.loadFailed = err("banner.loadFailed");
  b.clicked = note("banner.clicked");
  ads.setBannerEvents(b);
  platform::InterstitialEvents i;
  i.ready = note("interstitial.ready");
  i.loadFailed = err("interstitial.loadFailed");
  i.showSucceeded = note("interstitial.showSucceeded");
  i.showFailed = err("interstitial.showFailed");
  i.clicked = note("interstitial.clicked");
  i.opened = note("interstitial.opened");
  i.closed = note("interstitial.closed");
  i.rewarded = note("interstitial.rewarded");
  ads.setInterstitialEvents(i);
  platform::RewardedVideoEvents r;
  r.opened = note("rewarded.opened");
  r.closed = note("rewarded.closed");
  r.availabilityChanged = [h](bool on) {
    h->push_back(on ? "rewarded.availability true" : "rewarded.availability false");
  };
  r.started = note("rewarded.started");
  r.ended = note("rewarded.ended");
  r.rewarded = [h](const platform::AdReward& reward) {
    h->push_back("rewarded.rewarded " + reward.placement + " " + reward.rewardName + " " +
                 std::to_string(reward.amount));
  };
  r.showFailed = err("rewarded.showFailed");
  r.clicked = [h](const std::string&) { h->push_back("rewarded.clicked"); };
  ads.setRewardedVideoEvents(r);
}

// A world with input, the UI event system and the local ad service with its
// screens, initialised with a valid key. Everything the service delivers is in `heard`.
class AdWorld {
 public:
  explicit AdWorld(services::LocalAdsConfig config = {}, bool initialize = true) {
    world.addModule(std::make_unique<eng::Input>());
    world.addModule(std::make_unique<eng::ui::EventSystem>());
    world.addModule(std::make_unique<platform::Services>());
    ads = &services::installLocalAds(world, "", content::makeAdScreens(world));
    ads->setConfig(config);
    record(*ads, heard);
    if (initialize) ads->initialize(kAppKey);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.tick(kFrame);
  }
  void seconds(float s) { frames(framesFor(s)); }
  // What was heard since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out = std::move(heard);
    heard.clear();
    return out;
  }
  eng::ui::Button* control(const std::string& path) { return eng::ui::findButton(world, path); }

  eng::World world;
  services::LocalAds* ads = nullptr;
  std::vector<std::string> heard;
};

inline services::LocalAds& localAds(eng::World& world) {
  auto* ads = dynamic_cast<services::LocalAds*>(platform::services(world).ads.get());
  EXPECT_NE(ads, nullptr) << "the app runs the local ad service";
  return *ads;
}

inline services::SimulatedClock& simulatedClock(eng::World& world) {
  return *dynamic_cast<services::SimulatedClock*>(platform::services(world).clock.get());
}

// The centre of a shown control in screen pixels from the lower left.
inline eng::Vec2 centreOf(const eng::Object& object) { return eng::ui::screenRect(object).center(); }

// A press and release at a screen point (lower-left origin), one frame apart, as a tap.
template <class Frames>
void tapAt(eng::World& world, eng::Vec2 at, Frames&& frames) {
  auto& input = world.module<eng::Input>();
  const float y = static_cast<float>(world.screen().height) - at.y;
  input.pointerDown(at.x, y);
  frames(1);
  input.pointerUp(at.x, y);
  frames(1);
}

}  // namespace adtest
