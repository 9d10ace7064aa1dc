/*
 * Shows the rating popup and handles its answer. onEnable() subscribes, OnRatePopUp() sends the
 * texts and store link, and the answer comes back through the subscription to
 * OnRateUSPopupComplete(), which logs it, stores it and sends an analytics event.
 */
#include "ui/rate_us_prompt.h"

#include "core/saved_state.h"
#include "engine/core/log.h"
#include "platform/services.h"
#include "ui/rate_us_texts.h"

namespace ui {

namespace keys = core::keys;

namespace {
platform::Services* servicesOf(eng::World& world) { return world.findModule<platform::Services>(); }
}  // namespace

void RateUsPrompt::onCreate() {
  gameLink = std::string(rate_us_texts::kStoreLinkPrefix) + rate_us_texts::kPackageIdentifier;
}

void RateUsPrompt::onEnable() {
  auto* s = servicesOf(world());
  // A subscription already held is kept, so one answer isn't handled twice.
  if (!s || !s->ratePopup || subscription_) return;
  // The callback holds a Ref and looks the prompt up when the answer comes, so an answer for a
  // prompt that is gone is dropped.
  eng::Ref<RateUsPrompt> self = this;
  subscription_ = s->ratePopup->subscribe([self](platform::RateAnswer answer) {
    if (RateUsPrompt* prompt = self.get()) prompt->OnRateUSPopupComplete(answer);
  });
}

void RateUsPrompt::onDisable() {
  auto* s = servicesOf(world());
  if (s && s->ratePopup && subscription_) s->ratePopup->unsubscribe(subscription_);
  // Zero means not subscribed; without this reset the next onEnable() would return early.
  subscription_ = 0;
}

void RateUsPrompt::OnRatePopUp() {
  // Counts requests, including those made where there is no popup.
  ++shown_;
  auto* s = servicesOf(world());
  if (!s || !s->ratePopup) {
    eng::Log::warning("rate us: there is no rate popup on this device");
    return;
  }
  s->ratePopup->show({rate_us_texts::kTitle, rate_us_texts::kMessage, rate_us_texts::kRate,
                      rate_us_texts::kLater, rate_us_texts::kDecline, gameLink});
}

void RateUsPrompt::OnRateUSPopupComplete(platform::RateAnswer answer) {
  const char* line = nullptr;
  const char* event = nullptr;
  int stored = 0;
  switch (answer) {
    case platform::RateAnswer::Rated:
      line = "Rate Button pressed";
      stored = keys::kRateUsRated;
      event = "RateUs:RATED";
      break;
    case platform::RateAnswer::Remind:
      line = "Remind Button pressed";
      stored = keys::kRateUsRemind;
      event = "RateUs:REMIND";
      break;
    case platform::RateAnswer::Declined:
      line = "Declined Button pressed";
      stored = keys::kRateUsDeclined;
      event = "RateUs:DECLINED";
      break;
    case platform::RateAnswer::Closed:
      // Closing without a choice stores nothing, so an earlier answer stays.
      return;
  }
  if (!line) return;
  eng::Log::info(line);
  keys::rateUs.write(world().prefs(), stored);
  if (auto* s = servicesOf(world()))
    if (s->analytics) s->analytics->designEvent(event);
}

}  // namespace ui
