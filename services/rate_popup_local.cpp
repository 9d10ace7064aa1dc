/*
 * Connects the modal dialog, the store page and the delayed announcement of the answer. show opens
 * the dialog with a callback into answer, which opens the page for Rated at once but only stores
 * the answer. onFrameEnd later takes it out and announces it, so the frame hook set by
 * installLocalRatePopup is needed for any answer to arrive.
 */
#include "services/rate_popup_local.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform_hooks/url_opener.h"
#include "platform/services.h"

namespace services {

namespace {
constexpr std::string_view kStoreAppDetails = "market://details?id=";
constexpr std::string_view kWebStoreDetails = "https://play.google.com/store/apps/details?id=";

// Segments of letters, digits and underscores joined by single dots, as package names are.
bool validPackageName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '.' || name.back() == '.') return false;
  char previous = '.';
  for (char c : name) {
    // The previous character decides whether a dot may stand here: "com.example.game_1" passes,
    // "a..b" fails at its second dot. The cast is needed because isalnum is undefined for negative
    // char values.
    const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c == '.' && previous != '.');
    if (!ok) return false;
    previous = c;
  }
  return true;
}
}  // namespace

std::string LocalRatePopup::webStorePage(std::string_view storeLink) {
  if (storeLink.substr(0, kStoreAppDetails.size()) != kStoreAppDetails) return {};
  std::string_view package = storeLink.substr(kStoreAppDetails.size());
  if (!validPackageName(package)) return {};
  return std::string(kWebStoreDetails) + std::string(package);
}

void LocalRatePopup::show(const platform::RatePopupRequest& request) {
  // The copy outlives the caller's request; openStorePage reads the store page from it when the
  // answer comes.
  request_ = request;
  ++shown_;
  modal_.open(request_, [this](platform::RateAnswer a) { answer(a); });
}

void LocalRatePopup::answer(platform::RateAnswer a) {
  // A button press arrives with the dialog already closed by the modal, while a direct call to
  // answer may find it still open.
  if (modal_.isOpen()) modal_.close();
  if (a == platform::RateAnswer::Rated) openStorePage();
  // One answer is held at a time, so a second one before the frame end replaces the first.
  pending_ = a;
}

void LocalRatePopup::openStorePage() {
  auto* urls = world_.findModule<eng::UrlOpener>();
  if (!urls) {
    eng::Log::warning("rate popup: no URL opener to show the store page");
    return;
  }
  const std::string& page = request_.storePage;
  if (urls->accepts(page)) {
    urls->openUrl(page);
    return;
  }
  // No store app on this device: its page on the web.
  const std::string web = webStorePage(page);
  if (web.empty()) {
    eng::Log::error("rate popup: the store page is not a store link: " + page.substr(0, 200));
    return;
  }
  urls->openUrl(web);
}

void LocalRatePopup::onFrameEnd() {
  modal_.holdInput();
  if (!pending_) return;
  const platform::RateAnswer a = *pending_;
  // Emptied before announcing, so an answer given during the announcement is kept for the next
  // frame end instead of being wiped.
  pending_.reset();
  announce(a);
}

LocalRatePopup& installLocalRatePopup(eng::World& world) {
  auto& s = platform::services(world);
  auto popup = std::make_unique<LocalRatePopup>(world);
  LocalRatePopup& raw = *popup;
  s.ratePopup = std::move(popup);
  // The hook holds a plain reference, so the popup has to stay in the services for as long as the
  // hook can run.
  s.addFrameHook([&raw](eng::World&) { raw.onFrameEnd(); });
  return raw;
}

}  // namespace services
