// The platform services as a browser offers them, over small functions the
// page binds to its JavaScript (lib/browser.cpp) and tests bind to fakes:
// haptics through the vibration motor, the trophy share through the browser's
// share sheet (or a download), links in a new tab, log lines to the console.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "platform/haptics.h"
#include "platform/share_sheet.h"

namespace web {

// Milliseconds on, off, on, ... as navigator.vibrate takes them.
using VibrationPattern = std::vector<int>;
VibrationPattern vibrationFor(platform::ImpactStyle style);
VibrationPattern vibrationFor(platform::NotificationType type);
VibrationPattern selectionVibration();

class VibrationHaptics : public platform::Haptics {
 public:
  using Vibrate = std::function<void(const VibrationPattern&)>;
  explicit VibrationHaptics(Vibrate vibrate) : vibrate_(std::move(vibrate)) {}

 protected:
  void playImpact(platform::ImpactStyle style) override { vibrate_(vibrationFor(style)); }
  void playNotification(platform::NotificationType type) override { vibrate_(vibrationFor(type)); }
  void playSelection() override { vibrate_(selectionVibration()); }

 private:
  Vibrate vibrate_;
};

// What the page is asked to share: the file's bytes and name, a subject and a text.
struct ShareOffer {
  std::vector<std::uint8_t> bytes;
  std::string fileName;
  std::string mimeType;
  std::string subject;
  std::string text;
};

// Reads the file the game wrote (the trophy room's PNG) and hands it on; a file that
// cannot be read is logged and nothing is offered.
class BrowserShareSheet : public platform::ShareSheet {
 public:
  using Offer = std::function<void(const ShareOffer&)>;
  explicit BrowserShareSheet(Offer offer) : offer_(std::move(offer)) {}
  void share(std::string_view filePath, std::string_view subject, std::string_view text) override;

 private:
  Offer offer_;
};

// Whether a page can open the address: the URL opener accepts https:// addresses and
// registered app links; a browser follows only the former.
bool opensInBrowser(std::string_view url);

// The log as the page shows it: each line goes to the console, except a line repeated
// at once (a store retrying every frame), which is counted and reported when another
// line comes. The last lines are kept for the page's tests.
class LogRelay {
 public:
  using Print = std::function<void(eng::LogLevel, std::string_view)>;
  explicit LogRelay(Print print, std::size_t keep = 200) : print_(std::move(print)), keep_(keep) {}

  void write(eng::LogLevel level, std::string_view text);
  // Reports a pending repeat count now.
  void flush();
  const std::deque<eng::LogLine>& recent() const { return recent_; }

 private:
  void emit(eng::LogLevel level, std::string text);

  Print print_;
  std::size_t keep_;
  std::deque<eng::LogLine> recent_;
  eng::LogLevel lastLevel_ = eng::LogLevel::Info;
  std::string last_;
  bool haveLast_ = false;
  int repeats_ = 0;
};

}  // namespace web
