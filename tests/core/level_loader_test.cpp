// The loading screen's percent text: two decimals and the sign right after the number.
#include "core/level_loader.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(LevelLoader, ShowsThePercentInItsEnglishForm) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "0.00%"}, Case{0.45f, "45.00%"}, Case{0.12345f, "12.35%"}, Case{1, "100.00%"}})
    EXPECT_EQ(core::formatPercent(c.value), c.text);

  // On the loading screen while the game scene loads.
  test::GameApp app;
  app.frames(1);
  core::LevelLoader* loader = app.world().findComponent<core::LevelLoader>();
  ASSERT_TRUE(loader && loader->progressText);
  EXPECT_TRUE(std::regex_match(loader->progressText->text, std::regex(R"(\d{1,3}\.\d\d%)")))
      << loader->progressText->text;
}

}  // namespace
