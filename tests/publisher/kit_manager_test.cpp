// The kit manager: one instance across scene loads, consent seeding, the
// start routine and its delay.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "publisher/promo/message_handler.h"
#include "tests/publisher/kit_fixture.h"

namespace kit_test {
namespace {

using zsk::ZentropePromo;
using zsk::ZentropeSdkManager;

// Stored choices are what most of these tests check, so both helpers read the fixture's own world.
// A test that builds another world has to read that world's prefs directly.
class KitManager : public KitTest {
 protected:
  // Answers -1 for a missing key, which keeps an absent choice apart from a stored refusal, 0.
  int pref(const char* key) { return world().prefs().getInt(key, -1); }
  bool has(const char* key) { return world().prefs().hasKey(key); }
};

TEST_F(KitManager, FirstLaunchSeedsBothKeysAndAnnouncesConsentOnce) {
  auto backend = std::make_shared<eng::MemoryPrefsBackend>();
  // A world of its own so the commit of the seeded keys can be seen; its kit is the live one.
  eng::World w(eng::WorldConfig{1, backend});
  zsk::KitState::of(w);
  auto library = useFakeAndroid();
  zsk::addKitToScene(w);
  journalKitEvents();
  w.tick(kFrame);
  EXPECT_EQ(w.prefs().getInt("gdpr_country", -1), 0);
  EXPECT_EQ(w.prefs().getInt("gdpr_consent", -1), 1);
  EXPECT_EQ(std::get<std::int32_t>(backend->committed().at("gdpr_consent")), 1);  // saved at once
  EXPECT_EQ(std::get<std::int32_t>(backend->committed().at("gdpr_country")), 0);
  EXPECT_EQ(journal, (Journal{"consent:true"}));
  EXPECT_EQ(library->count("ShowPromotion"), 1);
  EXPECT_TRUE(ZentropeSdkManager::isGdprConsent(w));
  w.tick(kFrame);
  w.tick(kFrame);
  EXPECT_EQ(journal.size(), 1u);  // the start routine runs once
  EXPECT_EQ(library->count("ShowPromotion"), 1);
}

TEST_F(KitManager, StoredConsentIsAnnouncedAsIs) {
  struct Case {
    // An empty optional means the key is left out of the prefs, which is not the same as storing
    // 0.
    std::optional<int> country, consent;
    int expectCountry, expectConsent;
    const char* announced;
  };
  // A key that is present keeps its value: a stored refusal stays a refusal.
  const Case cases[] = {
      {0, 0, 0, 0, "consent:false"},
      {1, 1, 1, 1, "consent:true"},
      {std::nullopt, 0, 0, 0, "consent:false"},
      {1, std::nullopt, 1, 1, "consent:true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "country " << c.country.value_or(-1) << ", consent " << c.consent.value_or(-1));
    // Each case needs a fresh world and fresh listeners. The pair runs in this order because gtest
    // has already called SetUp once before the body and calls TearDown once after it, so the calls
    // stay balanced.
    TearDown();
    SetUp();
    // The choices must be stored before frames() lets the start routine run. The two keys are
    // seeded independently: with country 1 and no consent, country stays 1 and consent becomes 1.
    if (c.country) world().prefs().setInt("gdpr_country", *c.country);
    if (c.consent) world().prefs().setInt("gdpr_consent", *c.consent);
    useFakeAndroid();
    zsk::addKitToScene(world());
    journalKitEvents();
    frames();
    EXPECT_EQ(pref("gdpr_country"), c.expectCountry);
    EXPECT_EQ(pref("gdpr_consent"), c.expectConsent);
    EXPECT_EQ(journal, (Journal{c.announced}));
  }
}

TEST_F(KitManager, ConsentReadsOnlyAStoredOne) {
  EXPECT_FALSE(ZentropeSdkManager::isGdprConsent(world()));  // missing reads as 0
  // Consent means exactly 1, not any non-zero value, so 2 still counts as no consent.
  world().prefs().setInt("gdpr_consent", 2);
  EXPECT_FALSE(ZentropeSdkManager::isGdprConsent(world()));
  world().prefs().setInt("gdpr_consent", 1);
  EXPECT_TRUE(ZentropeSdkManager::isGdprConsent(world()));
}

TEST_F(KitManager, DelayHoldsEverythingForThatMuchGameTime) {
  auto library = useFakeAndroid();
  zsk::addKitToScene(world(), {2.0f, true});
  journalKitEvents();
  // A quarter is exact in binary, so the clock adds up without rounding and the loop bound below
  // is reliable.
  const float dt = 0.25f;
  // Stops one tick short of the delay: from a clock at 0 it makes seven ticks and ends at 1.75.
  // Within that time neither the keys, the library nor the journal may be touched.
  while (world().time().time + dt < 2.0) {
    world().tick(dt);
    ASSERT_TRUE(library->calls().empty()) << world().time().time;
    ASSERT_FALSE(has("gdpr_country"));
    ASSERT_FALSE(has("gdpr_consent"));
    ASSERT_TRUE(journal.empty());
  }
  // Four ticks add one second, which crosses the two second mark and leaves room for the frame in
  // which the routine resumes.
  for (int i = 0; i < 4; ++i) world().tick(dt);
  EXPECT_EQ(library->count("ShowPromotion"), 1);
  EXPECT_EQ(journal, (Journal{"consent:true"}));
  EXPECT_EQ(pref("gdpr_consent"), 1);
}

TEST_F(KitManager, FetchesTheSquareAfterAnnouncingWhenAsked) {
  ZentropePromo::SetPlatform(zsk::RuntimePlatform::Desktop);
  zsk::addKitToScene(world(), {0, true});
  journalKitEvents();
  zsk::ZentropePromo::onSquareReady.subscribe([&] { note("square"); });
  frames();
  // The editor answers at once: its promotion, its consent, then the square. The stored consent that
  // follows repeats the decision just announced, so it is stored and not raised again.
  EXPECT_EQ(journal, (Journal{"loaded:true", "consent:true", "closed", "square"}));
}

TEST_F(KitManager, UnsupportedPlatformEndsTheStartRoutineWithoutConsent) {
  ZentropePromo::SetPlatform(zsk::RuntimePlatform::Other);
  zsk::addKitToScene(world());
  journalKitEvents();
  eng::LogCapture capture;
  frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(capture.contains("Build platform not supported by Zentrope's SDK."));
  EXPECT_EQ(pref("gdpr_consent"), 1);  // the keys were seeded before the request
}

TEST_F(KitManager, SecondManagerIsDestroyedWithAWarningAndTheFirstSurvivesSceneLoads) {
  auto library = useFakeAndroid();
  world().scenes().add(0, "Loader", [](eng::World& w) { zsk::addKitToScene(w); });
  world().scenes().add(1, "Game", [](eng::World& w) { w.createObject("Game Controller"); });
  eng::LogCapture capture;
  world().scenes().activate(world(), 0);
  frames();
  ZentropeSdkManager* first = ZentropeSdkManager::liveInstance(world());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isAwoken());
  EXPECT_FALSE(capture.contains("already exists"));

  world().scenes().load(1);
  frames();
  EXPECT_EQ(ZentropeSdkManager::liveInstance(world()), first);  // kept across the load
  EXPECT_TRUE(world().find("ZentropePromo"));

  world().scenes().load(0);  // the loader again brings a second manager
  frames(2);
  int warnings = 0;
  for (auto& line : capture.lines())
    if (line.level == eng::LogLevel::Warning &&
        line.text == "An instance of \"ZentropeSdkManager\" already exists. Destroying duplicate one.")
      ++warnings;
  EXPECT_EQ(warnings, 1);
  std::vector<ZentropeSdkManager*> managers;
  world().findComponents(managers);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0], first);
  EXPECT_EQ(library->count("ShowPromotion"), 1);  // the duplicate never started

  // One manager still relays: a consent message reaches it once.
  journalKitEvents();
  world().find("ZentropePromo")->getComponent<zsk::ZentropeMessageHandler>()->isGdpr("false");
  EXPECT_EQ(journal, (Journal{"consent:false"}));
  EXPECT_EQ(pref("gdpr_consent"), 0);
}

TEST_F(KitManager, InstanceOnDemandMakesTheManagerObject) {
  ZentropeSdkManager* made = ZentropeSdkManager::instance(world());
  ASSERT_TRUE(made);
  // The manager sits on an object named after itself, while the message handler lives on the
  // separate ZentropePromo object that is made along with it.
  EXPECT_EQ(&made->object(), world().find("ZentropeSdkManager"));
  EXPECT_TRUE(made->isAwoken());
  EXPECT_TRUE(world().find("ZentropePromo"));
  EXPECT_EQ(ZentropeSdkManager::instance(world()), made);
  // One listener after two calls shows that the second call neither built another manager nor
  // subscribed the first one again.
  EXPECT_EQ(zsk::ZentropeMessageHandler::onIsGdpr.listenerCount(), 1u);
}

}  // namespace
}  // namespace kit_test
