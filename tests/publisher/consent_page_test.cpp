// The game's own consent page on machines without the promotion library: a
// first launch that waits for the player, a stored decision that stays the
// player's, and a change from the settings screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_queries.h"
#include "platform/services.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "services/local_ads.h"
#include "services/local_attribution.h"
#include "ui/consent_screen.h"

namespace {

namespace zsk = UPM::ZentropeStarterKit;
constexpr float kFrame = 1.0f / 60;

// An app on the window's terms (or the tools'), with what the kit announces noted.
class ConsentApp {
 public:
  explicit ConsentApp(bool askAtFirstLaunch, std::optional<int> storedConsent = std::nullopt) {
    app::AppConfig cfg;
    cfg.askConsentAtFirstLaunch = askAtFirstLaunch;
    cfg.beforeStart = [this, storedConsent](eng::World& world) {
      if (storedConsent) {
        world.prefs().setInt("gdpr_country", 0);
        world.prefs().setInt("gdpr_consent", *storedConsent);
      }
      zsk::ZentropeSdkManager::onGdprConsent.subscribe(
          [this](bool consent) { announced.push_back(consent); });
    };
    app_ = std::make_unique<app::App>(cfg);
  }
  eng::World& world() { return app_->world(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame(kFrame);
  }
  void click(const std::string& name) {
    eng::ui::Button* b = eng::ui::findButton(world(), name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(world().module<eng::ui::EventSystem>().click(*b)) << name;
    frames(1);
  }
  bool pageOpen() { return world().findComponent<ui::ConsentScreen>()->isOpen(); }
  int stored(const char* key) { return world().prefs().getInt(key, -1); }
  std::optional<bool> adsConsent() {
    return dynamic_cast<services::LocalAds&>(*platform::services(world()).ads).consent();
  }
  std::vector<std::string> attribution() {
    return dynamic_cast<services::LocalAttribution&>(*platform::services(world()).attribution).calls();
  }

  std::vector<bool> announced;

 private:
  eng::LogCapture quiet_;
  std::unique_ptr<app::App> app_;
};

TEST(ConsentPage, FirstLaunchWaitsForThePlayersAnswer) {
  struct Case {
    const char* control;
    bool accepted;
    std::vector<std::string> attribution;
  };
  for (const Case& c : {Case{"ConsentScreen/Panel/AcceptButton", true, {"instance", "optIn", "connect"}},
                        Case{"ConsentScreen/Panel/RefuseButton", false, {}}}) {
    SCOPED_TRACE(c.control);
    ConsentApp app(true);
    app.frames(90);
    // Nothing is decided, stored or started while the page asks.
    EXPECT_TRUE(app.pageOpen());
    EXPECT_TRUE(app.announced.empty());
    EXPECT_EQ(app.stored("gdpr_consent"), -1);
    EXPECT_FALSE(app.adsConsent().has_value());
    EXPECT_TRUE(app.attribution().empty());

    app.click(c.control);
    app.frames(10);
    EXPECT_FALSE(app.pageOpen());
    EXPECT_EQ(app.announced, std::vector<bool>{c.accepted});  // once, with the answer
    EXPECT_EQ(app.stored("gdpr_consent"), c.accepted ? 1 : 0);
    EXPECT_EQ(app.stored("gdpr_country"), 0);
    EXPECT_EQ(app.adsConsent(), c.accepted);
    EXPECT_EQ(app.attribution(), c.attribution);
  }
}

TEST(ConsentPage, ToolsKeepTheFirstLaunchDefault) {
  ConsentApp app(false);
  app.frames(90);
  EXPECT_FALSE(app.pageOpen());
  EXPECT_EQ(app.announced, std::vector<bool>{true});
  EXPECT_EQ(app.stored("gdpr_consent"), 1);
}

TEST(ConsentPage, AStoredRefusalStaysTheDecisionAcrossALaunch) {
  // On the window (the page would ask a first launch) and in the tools alike.
  for (bool ask : {true, false}) {
    SCOPED_TRACE(ask);
    ConsentApp app(ask, 0);
    app.frames(120);
    EXPECT_FALSE(app.pageOpen());
    EXPECT_EQ(app.announced, std::vector<bool>{false});
    EXPECT_EQ(app.stored("gdpr_consent"), 0);
    EXPECT_EQ(app.adsConsent(), false);
    EXPECT_TRUE(app.attribution().empty());
  }
}

TEST(ConsentPage, SettingsReopenThePageAndTheAnswerReachesTheAdsAtOnce) {
  ConsentApp app(true, 1);
  app.frames(120);
  ASSERT_EQ(app.attribution(), (std::vector<std::string>{"instance", "optIn", "connect"}));
  app.click("SettingsButton");
  app.click("SettingsUI/PrivacyButton");
  EXPECT_TRUE(app.pageOpen());
  app.click("ConsentScreen/Panel/RefuseButton");
  EXPECT_EQ(app.stored("gdpr_consent"), 0);
  EXPECT_EQ(app.adsConsent(), false);
  // Attribution stops at once on a refusal.
  EXPECT_EQ(app.attribution().back(), "optOut");

  // A consent given again reaches the ads now and attribution from the next launch.
  app.click("SettingsUI/PrivacyButton");
  app.click("ConsentScreen/Panel/AcceptButton");
  EXPECT_EQ(app.stored("gdpr_consent"), 1);
  EXPECT_EQ(app.adsConsent(), true);
  EXPECT_EQ(app.attribution().back(), "optOut");
  EXPECT_EQ(app.announced, (std::vector<bool>{true, false, true}));
}

}  // namespace
