// Each app, and each world, has a kit of its own: apps made one after another
// in one process start as new launches with nothing set back in between.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "publisher/kit/kit_state.h"
#include "publisher/kit/log.h"
#include "publisher/kit/main_thread_executer.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "publisher/promo/zentrope_promo.h"

namespace {

namespace zsk = UPM::ZentropeStarterKit;
constexpr float kFrame = 1.0f / 60;

// An app whose kit announcements go to `heard`; storedConsent seeds both consent keys,
// settingsLevel replaces the shipped settings asset.
std::unique_ptr<app::App> notingApp(std::vector<bool>& heard, std::optional<int> storedConsent,
                                    std::optional<zsk::LogLevel> settingsLevel) {
  app::AppConfig cfg;
  cfg.beforeStart = [&heard, storedConsent, settingsLevel](eng::World& world) {
    if (storedConsent) {
      world.prefs().setInt("gdpr_country", 0);
      world.prefs().setInt("gdpr_consent", *storedConsent);
    }
    if (settingsLevel) {
      auto settings = std::make_shared<zsk::ZentropeSettings>();
      settings->logLevel = *settingsLevel;
      world.module<eng::Resources>().add(std::string(zsk::ZentropeSettings::AssetName), settings);
    }
    zsk::ZentropeSdkManager::onGdprConsent.subscribe([&heard](bool consent) { heard.push_back(consent); });
  };
  return std::make_unique<app::App>(cfg);
}

void frames(app::App& app, int n) {
  for (int i = 0; i < n; ++i) app.frame(kFrame);
}

TEST(KitPerApp, AppsOneAfterAnotherEachStartANewKit) {
  eng::LogCapture quiet;
  std::vector<bool> firstHeard, secondHeard;
  auto first = notingApp(firstHeard, std::nullopt, zsk::LogLevel::VERBOSE);
  const std::size_t listenersAtStart = zsk::ZentropeSdkManager::onGdprConsent.listenerCount();
  frames(*first, 90);
  ASSERT_EQ(firstHeard, std::vector<bool>{true});  // a first launch consents
  ASSERT_NE(zsk::ZentropePromo::ZentropePromotion(), nullptr);
  ASSERT_EQ(zsk::ZentropeSettings::Instance()->logLevel, zsk::LogLevel::VERBOSE);
  first.reset();

  // The second app stores a refusal and keeps the shipped settings.
  auto second = notingApp(secondHeard, 0, std::nullopt);
  EXPECT_EQ(zsk::ZentropePromo::ZentropePromotion(), nullptr);  // the implementation is chosen anew
  EXPECT_EQ(zsk::ZentropeSdkManager::onGdprConsent.listenerCount(), listenersAtStart);
  frames(*second, 90);
  EXPECT_EQ(secondHeard, std::vector<bool>{false});  // this app's decision, announced once
  EXPECT_EQ(firstHeard, std::vector<bool>{true});    // the first app's listener stays silent
  ASSERT_NE(zsk::ZentropeSettings::Instance(), nullptr);
  EXPECT_EQ(zsk::ZentropeSettings::Instance()->logLevel, zsk::LogLevel::WARNING);  // the second's resources
}

// Records which kit and executer the kit's static API reaches during its world's frame.
class LiveKitProbe : public eng::ComponentOf<LiveKitProbe> {
 public:
  zsk::KitState* kit = nullptr;
  zsk::MainThreadExecuter* executer = nullptr;
  bool consentHeard = false;
  void onUpdate() override {
    kit = zsk::KitState::live();
    auto instance = zsk::MainThreadExecuter::Instance();
    executer = instance.ok() ? instance.value() : nullptr;
    consentHeard = zsk::ZentropeSdkManager::onGdprConsent.hasListeners();
  }
};

TEST(KitPerApp, EachAppsFramesReachItsOwnKitWhileAnotherAppLives) {
  std::vector<bool> olderHeard, newerHeard;
  auto older = notingApp(olderHeard, 1, std::nullopt);
  auto newer = notingApp(newerHeard, 0, std::nullopt);
  zsk::KitState& olderKit = zsk::KitState::of(older->world());
  zsk::KitState& newerKit = zsk::KitState::of(newer->world());
  auto probeIn = [](eng::World& world) -> LiveKitProbe& {
    eng::Object& o = world.createObject("Probe");
    world.dontDestroyOnLoad(o);  // the loader hands over to the menu scene meanwhile
    return o.addComponent<LiveKitProbe>();
  };
  auto& olderProbe = probeIn(older->world());
  auto& newerProbe = probeIn(newer->world());
  for (int i = 0; i < 90; ++i) {
    older->frame(kFrame);
    newer->frame(kFrame);
  }
  EXPECT_EQ(olderProbe.kit, &olderKit);
  EXPECT_EQ(newerProbe.kit, &newerKit);
  ASSERT_NE(olderProbe.executer, nullptr);
  ASSERT_NE(newerProbe.executer, nullptr);
  EXPECT_NE(olderProbe.executer, newerProbe.executer);
  EXPECT_EQ(&olderProbe.executer->world(), &older->world());
  // Each app announced its own stored decision to its own listener only.
  EXPECT_EQ(olderHeard, std::vector<bool>{true});
  EXPECT_EQ(newerHeard, std::vector<bool>{false});
  // Between frames the static API reaches the kit made last.
  EXPECT_EQ(zsk::KitState::live(), &newerKit);
}

TEST(KitPerApp, TheNewestWorldsKitIsLiveUntilThatWorldGoes) {
  int olderHeard = 0, newerHeard = 0;
  auto older = std::make_unique<eng::World>();
  zsk::KitState& olderKit = zsk::KitState::of(*older);
  const auto olderToken = zsk::ZentropeSdkManager::onGdprConsent.subscribe([&](bool) { ++olderHeard; });
  auto newer = std::make_unique<eng::World>();
  zsk::KitState& newerKit = zsk::KitState::of(*newer);
  EXPECT_EQ(zsk::KitState::live(), &newerKit);
  EXPECT_NE(&olderKit, &newerKit);
  zsk::ZentropeSdkManager::onGdprConsent.subscribe([&](bool) { ++newerHeard; });

  // An older world's token names nothing on the newer list, and its going leaves the newer kit live.
  EXPECT_FALSE(zsk::ZentropeSdkManager::onGdprConsent.unsubscribe(olderToken));
  older.reset();
  EXPECT_EQ(zsk::KitState::live(), &newerKit);
  zsk::ZentropeSdkManager::onGdprConsent.raise(true);
  EXPECT_EQ(olderHeard, 0);
  EXPECT_EQ(newerHeard, 1);

  // With no world left there is no kit: a subscription is refused, a raise reaches nobody and
  // wiring is reported, not kept for whichever world comes next.
  newer.reset();
  eng::LogCapture capture;
  zsk::ZentropePromo::SetPlatform(zsk::RuntimePlatform::Android);
  EXPECT_TRUE(capture.contains("SetPlatform has no live kit"));
  auto next = std::make_unique<eng::World>();
  zsk::KitState::of(*next);
  EXPECT_NE(zsk::ZentropePromo::CurrentPlatform(), zsk::RuntimePlatform::Android);
  next.reset();
  EXPECT_EQ(zsk::KitState::live(), nullptr);
  EXPECT_EQ(zsk::ZentropeSdkManager::onGdprConsent.subscribe([&](bool) { ++newerHeard; }),
            zsk::KitEvent<bool>::kNoToken);
  zsk::ZentropeSdkManager::onGdprConsent.raise(true);
  EXPECT_EQ(newerHeard, 1);
}

}  // namespace
