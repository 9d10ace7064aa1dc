// At start-up the publisher kit settles consent; the decision starts install attribution.
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "services/small_services.h"
#include "tests/support/game_fixture.h"

namespace {

// The order of the attribution calls is the point here: the opt-in has to come between getting the
// instance and connecting. Further calls may follow, so the size check sets a minimum, and it also
// guards the three index reads.
TEST(ConsentStartUp, FirstLaunchConsentStartsAttributionWithoutLoggingTheKey) {
  // Made before the app, so that lines logged during start-up are captured as well.
  eng::LogCapture log;
  test::GameApp game;
  game.untilGameScene();
  game.frames(2);
  EXPECT_EQ(core::keys::gdprConsent.read(game.prefs()), 1);
  EXPECT_EQ(core::keys::gdprCountry.read(game.prefs()), 0);
  auto& attribution =
      dynamic_cast<services::LocalAttribution&>(*platform::services(game.world()).attribution);
  ASSERT_GE(attribution.calls().size(), 3u);
  EXPECT_EQ(attribution.calls()[0], "instance");
  EXPECT_EQ(attribution.calls()[1], "optIn");
  EXPECT_EQ(attribution.calls()[2], "connect");
  EXPECT_TRUE(attribution.hasKey());
  for (auto& line : log.lines()) EXPECT_EQ(line.text.find("K7Q2M9X4"), std::string::npos) << line.text;
}

}  // namespace
