// The browser's services: vibration patterns behind the haptics switch, the
// share sheet handing the game's PNG on, links a browser can open, and the
// console log's repeat filter.
#include "frontends/web/core/web_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace web {
namespace {

TEST(VibrationHaptics, EachPulseVibratesItsPatternAndTheSwitchSilencesThemAll) {
  std::vector<VibrationPattern> played;
  // The callback stands in for the browser's vibration call and records each pattern in order, so
  // the checks below can go by index.
  VibrationHaptics haptics([&](const VibrationPattern& p) { played.push_back(p); });
  haptics.impact(platform::ImpactStyle::Light);
  haptics.impact(platform::ImpactStyle::Heavy);
  haptics.notification(platform::NotificationType::Failure);
  haptics.selection();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0], vibrationFor(platform::ImpactStyle::Light));
  EXPECT_EQ(played[1], vibrationFor(platform::ImpactStyle::Heavy));
  EXPECT_EQ(played[2], vibrationFor(platform::NotificationType::Failure));
  EXPECT_EQ(played[3], selectionVibration());
  // Only the first entry, the first pulse, is compared: it must grow strictly from Light to Medium
  // to Heavy.
  EXPECT_LT(vibrationFor(platform::ImpactStyle::Light)[0], vibrationFor(platform::ImpactStyle::Medium)[0]);
  EXPECT_LT(vibrationFor(platform::ImpactStyle::Medium)[0], vibrationFor(platform::ImpactStyle::Heavy)[0]);
  for (auto type : {platform::NotificationType::Success, platform::NotificationType::Warning,
                    platform::NotificationType::Failure})
    EXPECT_EQ(vibrationFor(type).size() % 2, 1u) << "on, off, ..., on: ends on a pulse";

  // The switch is read at each call, so turning it off on an existing object takes effect at once.
  // The count stays at 4 after three more calls.
  haptics.enabled = false;
  haptics.impact(platform::ImpactStyle::Medium);
  haptics.notification(platform::NotificationType::Success);
  haptics.selection();
  EXPECT_EQ(played.size(), 4u);
}

TEST(BrowserShareSheet, HandsOnTheFilesBytesNameAndTexts) {
  test::TempDir dir;
  const std::string path = dir.path() + "/shared img.png";
  // The length is given because the data holds zero bytes: 8 bytes of PNG signature, 2 zeros and 4
  // letters make 14. Without it the string would end at the first zero, after 8 bytes.
  const std::string bytes("\x89PNG\r\n\x1a\n\0\0rest", 14);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // share reads it.
  std::ofstream(path, std::ios::binary) << bytes;
  std::vector<ShareOffer> offers;
  BrowserShareSheet sheet([&](const ShareOffer& o) { offers.push_back(o); });
  sheet.share(path, "My trophies", "Look at my bosses");
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(std::string(offers[0].bytes.begin(), offers[0].bytes.end()), bytes);
  // The offer carries only the last part of the path, with its space kept, and not the directory.
  EXPECT_EQ(offers[0].fileName, "shared img.png");
  EXPECT_EQ(offers[0].mimeType, "image/png");
  EXPECT_EQ(offers[0].subject, "My trophies");
  EXPECT_EQ(offers[0].text, "Look at my bosses");
}

TEST(BrowserShareSheet, AFileThatCannotBeReadIsLoggedAndNothingIsOffered) {
  test::TempDir dir;
  int offers = 0;
  BrowserShareSheet sheet([&](const ShareOffer&) { ++offers; });
  eng::LogCapture log;
  sheet.share(dir.path() + "/missing.png", "s", "t");
  // Opening the stream and dropping it at once leaves a file of zero bytes, which is refused just
  // as a missing one is.
  std::ofstream(dir.path() + "/empty.png");
  sheet.share(dir.path() + "/empty.png", "s", "t");
  std::filesystem::create_directory(dir.path() + "/folder.png");
  sheet.share(dir.path() + "/folder.png", "s", "t");  // as a file that never ends would, refused unread
  EXPECT_EQ(offers, 0);
  EXPECT_TRUE(log.contains("missing.png"));
  EXPECT_TRUE(log.contains("empty.png\" (empty)"));
  EXPECT_TRUE(log.contains("folder.png\" (not a regular file)"));
}

TEST(OpensInBrowser, OnlyHttpsAddressesWithSomethingAfterTheScheme) {
  EXPECT_TRUE(opensInBrowser("https://example.org/talverin"));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(opensInBrowser("HTTPS://Example.org"));
  EXPECT_FALSE(opensInBrowser("https://"));
  EXPECT_FALSE(opensInBrowser("http://example.org"));
  EXPECT_FALSE(opensInBrowser("market://details?id=x"));
  EXPECT_FALSE(opensInBrowser("javascript:alert(1)"));
  EXPECT_FALSE(opensInBrowser(""));
}

TEST(LogRelay, PrintsEachLineButCountsImmediateRepeatsAndKeepsTheLastLines) {
  std::vector<std::string> printed;
  // The 3 is how many recent lines the relay keeps; it does not limit what is printed.
  LogRelay relay([&](eng::LogLevel, std::string_view t) { printed.emplace_back(t); }, 3);
  relay.write(eng::LogLevel::Error, "commit failed");
  for (int i = 0; i < 59; ++i) relay.write(eng::LogLevel::Error, "commit failed");
  EXPECT_EQ(printed.size(), 1u) << "a line retried every frame is printed once";
  // A different line ends the run of repeats. The relay first prints the held count, 60 writes
  // less the one printed, and then the new line, which takes the total from 1 to 3.
  relay.write(eng::LogLevel::Info, "stored again");
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[1], "(the line before came 59 more times)");
  EXPECT_EQ(printed[2], "stored again");
  // The Info line came only once, so no count is printed before this one and the total grows by
  // just one.
  relay.write(eng::LogLevel::Warning, "stored again");
  EXPECT_EQ(printed.size(), 4u) << "same text at another level is another line";
  // Four lines have been printed and three are kept, so "commit failed" has dropped out. The
  // relay's own count line takes a place like any other.
  ASSERT_EQ(relay.recent().size(), 3u) << "keeps the last three";
  EXPECT_EQ(relay.recent().front().text, "(the line before came 59 more times)");
  EXPECT_EQ(relay.recent().back().level, eng::LogLevel::Warning);
  relay.write(eng::LogLevel::Warning, "stored again");
  // No other line follows to bring out the pending count, so flush prints it. A single repeat
  // reads "time", not "times".
  relay.flush();
  EXPECT_EQ(printed.back(), "(the line before came 1 more time)");
}

}  // namespace
}  // namespace web
