/*
 * Turns the game's service calls into plain data for the functions the page binds: haptic styles
 * become vibration patterns, a file becomes a share offer, log lines are passed on with repeats
 * folded. Only LogRelay carries state from call to call, and its pending repeat count has to be
 * flushed before another line takes over.
 */
#include "frontends/web/core/web_services.h"

#include "engine/core/read_file.h"

namespace web {

namespace {
// Far above a screenshot of the largest screen; a bigger file is refused rather than read.
constexpr std::size_t kMaxSharedBytes = 64u << 20;
}  // namespace

VibrationPattern vibrationFor(platform::ImpactStyle style) {
  switch (style) {
    case platform::ImpactStyle::Light:
      return {10};
    case platform::ImpactStyle::Medium:
      return {20};
    case platform::ImpactStyle::Heavy:
      return {40};
  }
  // Reached only by a value that matches no case.
  return {10};
}

VibrationPattern vibrationFor(platform::NotificationType type) {
  switch (type) {
    case platform::NotificationType::Success:
      return {15, 60, 15};
    case platform::NotificationType::Warning:
      return {30, 80, 30};
    case platform::NotificationType::Failure:
      return {50, 60, 50, 60, 50};
  }
  return {15};
}

VibrationPattern selectionVibration() { return {5}; }

void BrowserShareSheet::share(std::string_view filePath, std::string_view subject, std::string_view text) {
  const std::string path(filePath);
  std::string bytes;
  int err = 0;
  const eng::ReadStatus status = eng::readRegularFile(path, kMaxSharedBytes, &bytes, &err);
  // An empty file is refused like an unreadable one.
  if (status != eng::ReadStatus::Ok || bytes.empty()) {
    eng::Log::error("share: cannot read \"" + path + "\" (" + eng::readRefusal(status, kMaxSharedBytes, err) +
                    "); nothing is shared");
    return;
  }
  ShareOffer offer;
  offer.bytes.assign(bytes.begin(), bytes.end());
  const auto slash = path.find_last_of('/');
  offer.fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  const bool png =
      offer.fileName.size() > 4 && offer.fileName.compare(offer.fileName.size() - 4, 4, ".png") == 0;
  offer.mimeType = png ? "image/png" : "application/octet-stream";
  offer.subject = std::string(subject);
  offer.text = std::string(text);
  offer_(offer);
}

bool opensInBrowser(std::string_view url) {
  constexpr std::string_view kHttps = "https://";
  // Refuses the bare prefix too: an address needs at least one character after it.
  if (url.size() <= kHttps.size()) return false;
  for (std::size_t i = 0; i < kHttps.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kHttps[i]) return false;
  }
  return true;
}

void LogRelay::write(eng::LogLevel level, std::string_view text) {
  if (haveLast_ && level == lastLevel_ && text == last_) {
    ++repeats_;
    return;
  }
  // Has to run before lastLevel_ changes, because the count is reported at the repeated line's
  // level. "a" three times and then "b" gives "a", a note of 2 more times, and "b".
  flush();
  haveLast_ = true;
  lastLevel_ = level;
  last_ = std::string(text);
  emit(level, last_);
}

void LogRelay::flush() {
  if (repeats_ == 0) return;
  const int n = repeats_;
  repeats_ = 0;
  emit(lastLevel_, "(the line before came " + std::to_string(n) + " more time" + (n == 1 ? "" : "s") + ")");
}

void LogRelay::emit(eng::LogLevel level, std::string text) {
  // Printing comes first, since the next line moves the text away.
  if (print_) print_(level, text);
  recent_.push_back({level, std::move(text)});
  while (recent_.size() > keep_) recent_.pop_front();
}

}  // namespace web
