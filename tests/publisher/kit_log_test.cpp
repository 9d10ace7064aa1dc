// The kit's leveled log and its settings asset.
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "tests/publisher/kit_fixture.h"

namespace kit_test {
namespace {

using zsk::Log;
using zsk::LogLevel;

// Sends messages through the leveled log and compares what reaches the engine's log with what the
// current settings allow. The settings come from the fixture's shared object, from a lookup the
// test supplies, or from the world's resources, and the log consults them when a message is
// written. The last test checks how the level is read from JSON text.
class KitLog : public KitTest {};

TEST_F(KitLog, ThresholdDropsLowerLevelsAndPrefixesTheRest) {
  // One row per threshold, with a flag for each message level that should get through.
  struct Case {
    LogLevel threshold;
    bool verbose, debug, warning, error;
  };
  const Case cases[] = {
      {LogLevel::VERBOSE, true, true, true, true},   {LogLevel::DEBUG, false, true, true, true},
      {LogLevel::WARNING, false, false, true, true}, {LogLevel::ERROR, false, false, false, true},
      {LogLevel::NONE, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(zsk::LogLevelName(c.threshold));
    // The log holds the same settings object as the fixture, so changing the level here takes
    // effect on the next message.
    settings_->logLevel = c.threshold;
    eng::LogCapture capture;
    Log::Verbose("v");
    Log::Debug("d");
    Log::Warning("w");
    Log::Error("e");
    std::vector<eng::LogLine> expected;
    // The engine's log has no separate verbose or debug level here, so both arrive as Info and
    // only the text tells them apart.
    if (c.verbose) expected.push_back({eng::LogLevel::Info, "ZentropeSDK > v"});
    if (c.debug) expected.push_back({eng::LogLevel::Info, "ZentropeSDK > d"});
    if (c.warning) expected.push_back({eng::LogLevel::Warning, "ZentropeSDK > w"});
    if (c.error) expected.push_back({eng::LogLevel::Error, "ZentropeSDK > e"});
    // Asserted, since the loop below indexes the captured lines by the expected count.
    ASSERT_EQ(capture.lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(capture.lines()[i].level, expected[i].level);
      EXPECT_EQ(capture.lines()[i].text, expected[i].text);
    }
  }
}

TEST_F(KitLog, MissingAssetLogsBeforeEveryMessageAndLoadsOnceFound) {
  int lookups = 0;
  // Empty at first and captured by reference, so filling it later makes the same lookup succeed.
  std::shared_ptr<zsk::ZentropeSettings> available;
  zsk::ZentropeSettings::SetResourceLookup([&](std::string_view name) {
    ++lookups;
    EXPECT_EQ(name, "ZentropeSettings");
    return available;
  });
  eng::LogCapture capture;
  Log::Verbose("one");
  Log::Warning("two");
  // A failed lookup is not remembered: each of the two messages looks again, logs its own error
  // and is then still written, which makes four lines from two lookups. Without settings even a
  // verbose message passes.
  ASSERT_EQ(capture.lines().size(), 4u);
  EXPECT_EQ(capture.lines()[0].level, eng::LogLevel::Error);
  EXPECT_NE(capture.lines()[0].text.find("could not be found among the resources"), std::string::npos);
  EXPECT_EQ(capture.lines()[1].text, "ZentropeSDK > one");
  EXPECT_EQ(capture.lines()[2].level, eng::LogLevel::Error);
  EXPECT_EQ(capture.lines()[3].text, "ZentropeSDK > two");
  EXPECT_EQ(lookups, 2);

  // Once the asset appears it is loaded and kept: no more errors, no more lookups.
  available = std::make_shared<zsk::ZentropeSettings>();
  // The threshold is needed even for a message that ends up dropped, so "hidden" causes the third
  // and last lookup, and the two after it use the kept asset.
  available->logLevel = LogLevel::WARNING;
  capture.clear();
  Log::Debug("hidden");
  Log::Warning("shown");
  Log::Error("also shown");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].text, "ZentropeSDK > shown");
  EXPECT_EQ(lookups, 3);
}

TEST_F(KitLog, KitInSceneReadsSettingsFromTheWorldsResources) {
  // Removes the fixture's lookup, whose VERBOSE settings would let the warning below through.
  zsk::ZentropeSettings::SetResourceLookup(nullptr);
  auto& resources = world().addModule(std::make_unique<eng::Resources>());
  auto shipped = zsk::ZentropeSettings::FromJson(*eng::Json::parse(R"({"logLevel": "ERROR"})"));
  resources.add("ZentropeSettings", shipped);
  // Adding the kit connects the settings to this world's resources; the missing warning shows that
  // the ERROR level came from there.
  zsk::addKitToScene(world());
  eng::LogCapture capture;
  Log::Warning("quiet");
  Log::Error("loud");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, "ZentropeSDK > loud");
}

TEST_F(KitLog, SettingsFromResourceText) {
  struct Case {
    const char* text;
    LogLevel expected;
  };
  // The level may be a name or a number counted from 0 for VERBOSE to 4 for NONE. A number out of
  // range, an unknown name or a missing key falls back to DEBUG.
  const Case cases[] = {{R"({"logLevel": "WARNING"})", LogLevel::WARNING},
                        {R"({"logLevel": 0})", LogLevel::VERBOSE},
                        {R"({"logLevel": 4})", LogLevel::NONE},
                        {R"({"logLevel": 9})", LogLevel::DEBUG},
                        {R"({"logLevel": "loud"})", LogLevel::DEBUG},
                        {R"({})", LogLevel::DEBUG}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(zsk::ZentropeSettings::FromJson(*eng::Json::parse(c.text))->logLevel, c.expected);
  }
}

}  // namespace
}  // namespace kit_test
