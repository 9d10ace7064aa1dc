/*
 * Calls the attribution, social and haptics services and reads back what each recorded, as a list
 * of call names, as counters or as flags. Where log output matters, capture starts before the
 * service is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "services/local_attribution.h"
#include "services/logging_social_sdk.h"
#include "services/recording_haptics.h"

namespace {

using platform::ImpactStyle;
using platform::NotificationType;

TEST(LocalAttribution, RecordsCallsInOrderAndNeverLogsTheKey) {
  const std::string key = "Q7X2M9K4T1B8R6W3Z5N0P2L7C9V4H1D8";
  eng::LogCapture log;
  services::LocalAttribution a;
  a.useApiKey(key);
  a.optOut();
  a.connect();
  a.useApiKey(key);
  a.optIn();
  a.connect();
  // useApiKey() is recorded as "instance", without its argument, and the later optIn overrides the
  // earlier optOut.
  EXPECT_EQ(a.calls(),
            (std::vector<std::string>{"instance", "optOut", "connect", "instance", "optIn", "connect"}));
  EXPECT_TRUE(a.hasKey());
  EXPECT_EQ(a.keyLength(), key.size());
  EXPECT_TRUE(a.optedIn());
  EXPECT_TRUE(a.connected());
  // An empty log would let the loop below pass without checking a line.
  ASSERT_FALSE(log.lines().empty());
  for (auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(key.substr(0, 8)), std::string::npos) << "part of the key in: " << line.text;
  }
}

TEST(LocalAttribution, ConnectWithoutAKeyIsRefused) {
  eng::LogCapture log;
  services::LocalAttribution a;
  a.useApiKey("");
  a.optIn();
  a.connect();
  EXPECT_FALSE(a.hasKey());
  EXPECT_FALSE(a.connected());
  EXPECT_TRUE(log.contains("no API key"));
}

TEST(LoggingSocialSdk, InitialiseCallsItsCompletionAndActivationsAreCounted) {
  eng::LogCapture log;
  services::LoggingSocialSdk social;
  EXPECT_FALSE(social.isInitialized());
  bool initialisedInCompletion = false;
  // The flag has to be set before the completion runs, and the service must accept a call from
  // inside it: one activation here and one after make the 2 counted.
  social.initialize([&] {
    initialisedInCompletion = social.isInitialized();
    social.activateApp();
  });
  EXPECT_TRUE(initialisedInCompletion);
  social.activateApp();
  EXPECT_EQ(social.initializations(), 1);
  EXPECT_EQ(social.activations(), 2);
  EXPECT_TRUE(log.contains("social: initialised"));
  EXPECT_TRUE(log.contains("social: app activated"));
}

TEST(RecordingHaptics, RecordsEveryPulseInOrderWhileEnabledAndNothingWhileOff) {
  services::RecordingHaptics h;
  platform::Haptics& plugin = h;  // game code reaches it through the interface
  plugin.selection();
  plugin.impact(ImpactStyle::Light);
  plugin.impact(ImpactStyle::Heavy);
  plugin.notification(NotificationType::Success);
  plugin.impact(ImpactStyle::Heavy);
  EXPECT_EQ(h.calls(), (std::vector<std::string>{"selection", "impact:light", "impact:heavy",
                                                 "notification:success", "impact:heavy"}));
  EXPECT_EQ(h.count("impact:heavy"), 2);
  EXPECT_EQ(h.count("impact:medium"), 0);

  // Emptied first, so that an empty list afterwards shows that the calls made while off recorded
  // nothing.
  h.clear();
  plugin.enabled = false;
  plugin.selection();
  plugin.impact(ImpactStyle::Medium);
  plugin.notification(NotificationType::Failure);
  EXPECT_TRUE(h.calls().empty());

  plugin.enabled = true;
  // Pulses made while off are not held back for later: this one is the only entry.
  plugin.notification(NotificationType::Warning);
  EXPECT_EQ(h.calls(), std::vector<std::string>{"notification:warning"});
}

}  // namespace
