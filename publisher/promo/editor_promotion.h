// A stand-in for the promotion library on machines without it (desktop, web,
// headless): every request succeeds at once. Its opt-in status is the
// player's stored decision and its consent window is the game's own page;
// without a page (bare tests) it answers as a development machine would:
// consent always given.
#pragma once
#include <string>

#include "publisher/promo/promotion_interface.h"

namespace UPM::ZentropeStarterKit {

class EditorPromotion : public ZentropePromotionInterface {
 public:
  static constexpr std::string_view CrossPromoPage =
      "https://www.zentrope.com/crosspromo/interstitiel_android.php";

  explicit EditorPromotion(LocalConsent consent = {}, std::string appId = "talverin")
      : consent_(std::move(consent)), appId_(std::move(appId)) {}

  void Initialize() override {}
  void RegisterErrorCallback(std::function<void(std::string)> callback) override;
  void RequestZentropePromo(std::function<void(int)> callback, std::function<void()> closedCallback) override;
  void ShowGDPR(std::function<void(bool)> callback) override;
  GDPROptInStatus IsGDPROptIn() override;
  bool IsInGDPRCountry() override;
  void FetchSquare(std::function<void()> squareReadyCallback) override;
  void ShowSquare(eng::Vec2 normalizedPoint) override;
  void RemoveSquare() override;
  std::string GetCrossPromoURL() override;

 private:
  LocalConsent consent_;
  std::string appId_;
};

}  // namespace UPM::ZentropeStarterKit
