/*
 * Checks which addresses a UrlOpener hands to its opener callback and records in opened(), and
 * that each address or scheme it refuses leaves one line in the log.
 */
#include "engine/platform_hooks/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

TEST(UrlOpener, OpensHttpsAndRegisteredAppLinksAndRefusesEverythingElse) {
  eng::UrlOpener urls;
  urls.registerAppScheme("market");
  urls.registerAppScheme("fb");
  std::vector<std::string> handed;
  urls.setOpener([&](const std::string& url) { handed.push_back(url); });

  // The upper-case entry shows that the scheme is matched without regard to case.
  for (const char* ok : {"https://example.com/page?id=1", "HTTPS://example.com",
                         "market://details?id=com.x.y", "fb://page/123456"})
    EXPECT_TRUE(urls.openUrl(ok)) << ok;

  // Capturing starts after the accepted addresses, so the 11 lines expected below belong to the 11
  // refused ones. Among them, "marketplace" merely begins like a registered scheme, and "market:"
  // has nothing after the colon.
  eng::LogCapture log;
  for (const char* bad :
       {"http://example.com", "hello there", "", "https://", "file:///etc/passwd", "javascript:alert(1)",
        "https://x.com/a b", "https://x.com/\";rm -rf ~", "marketplace://x", "market:", "https://x.com/\n"})
    EXPECT_FALSE(urls.openUrl(bad)) << bad;
  EXPECT_EQ(log.lines().size(), 11u);
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Error);

  EXPECT_EQ(handed, urls.opened());
  EXPECT_EQ(handed.size(), 4u);
}

TEST(UrlOpener, WebSchemesCannotBeRegisteredAsAppSchemes) {
  eng::UrlOpener urls;
  eng::LogCapture log;
  for (const char* scheme : {"http", "https", "", "1abc", "a b"}) urls.registerAppScheme(scheme);
  // Counted before openUrl() is called, since that refusal would log a line of its own.
  EXPECT_EQ(log.lines().size(), 5u);
  EXPECT_FALSE(urls.openUrl("http://example.com"));
  EXPECT_TRUE(urls.opened().empty());  // headless: accepted addresses are recorded, none was
}

}  // namespace
