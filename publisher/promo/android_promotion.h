// The promotion library on Android, reached through the Java bridge. Every
// call opens the library's helper class and releases it afterwards.
#pragma once
#include <memory>

#include "publisher/promo/java_bridge.h"
#include "publisher/promo/promotion_interface.h"

namespace UPM::ZentropeStarterKit {

class AndroidPromotion : public ZentropePromotionInterface {
 public:
  static constexpr std::string_view HelperClass = "com.zentrope.promotion.Plinthor.PlinthorHelper";

  explicit AndroidPromotion(std::shared_ptr<JavaBridge> bridge) : bridge_(std::move(bridge)) {}

  void Initialize() override;
  void RegisterErrorCallback(std::function<void(std::string)> callback) override;
  void RequestZentropePromo(std::function<void(int)> callback, std::function<void()> closedCallback) override;
  void ShowGDPR(std::function<void(bool)> callback) override;
  GDPROptInStatus IsGDPROptIn() override;
  bool IsInGDPRCountry() override;
  void FetchSquare(std::function<void()> squareReadyCallback) override;
  void ShowSquare(eng::Vec2 normalizedPoint) override {}
  void RemoveSquare() override {}
  std::string GetCrossPromoURL() override;

 private:
  // The helper class, or null (logged) when the bridge cannot open it.
  std::unique_ptr<JavaClass> helper();
  std::shared_ptr<JavaBridge> bridge_;
};

}  // namespace UPM::ZentropeStarterKit
