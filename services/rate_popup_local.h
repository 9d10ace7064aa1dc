// The rate-us popup on this device: the modal dialog of rate_popup_modal.h.
// "Rate" opens the store page through the URL hook: the store app's link when
// the front end registered its scheme, otherwise the same page on the web.
// Answers are announced at the end of the frame they were given in, as a
// native popup's callback arrives, never inside the caller's step.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/rate_popup.h"
#include "services/rate_popup_modal.h"

namespace eng {
class World;
}

namespace services {

class LocalRatePopup : public platform::RatePopup {
 public:
  explicit LocalRatePopup(eng::World& world) : world_(world), modal_(world) {}

  void show(const platform::RatePopupRequest& request) override;
  bool showing() const override { return modal_.isOpen(); }

  // What the dialog's buttons do; tools and tests may answer through here too.
  void answer(platform::RateAnswer answer);
  // Called at every frame end.
  void onFrameEnd();

  int shownCount() const { return shown_; }
  const platform::RatePopupRequest& lastRequest() const { return request_; }

  // The web address of a store-app details link ("market://details?id=<package>"),
  // or an empty text when the link is not one or names no valid package.
  static std::string webStorePage(std::string_view storeLink);

 private:
  void openStorePage();

  eng::World& world_;
  RatePopupModal modal_;
  platform::RatePopupRequest request_;
  std::optional<platform::RateAnswer> pending_;
  int shown_ = 0;
};

// Puts the popup into the world's services with its frame hook.
LocalRatePopup& installLocalRatePopup(eng::World& world);

}  // namespace services
