// Re-raises the promotion facade's events as the simple static events the kit
// manager listens to, and receives the text messages that the native side
// sends to the object "ZentropePromo". The events and the handler's object are
// the live world's (KitState).
#pragma once
#include <string_view>

#include "publisher/kit/kit_event.h"
#include "publisher/promo/callback_behaviour.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace UPM::ZentropeStarterKit {

class ZentropeMessageHandler : public eng::ComponentOf<ZentropeMessageHandler, ZentropeCallbackBehaviour> {
 public:
  static constexpr std::string_view ObjectName = "ZentropePromo";

  static inline const KitEvent<bool> onInterstitielDidLoad;
  static inline const KitEvent<> onInterstitielDidFailToLoad;
  static inline const KitEvent<bool> onInterstitielDidClose;
  static inline const KitEvent<bool> onIsGdpr;
  static inline const KitEvent<> onSquareIsReady;
  static inline const KitEvent<bool> onCrossPromoLoaded;
  static inline const KitEvent<> onCrossPromoClosed;

  // Makes the handler's object, kept across scene loads, unless it exists.
  static void Create(eng::World& world);
  // The live kit's handler object, or null.
  static eng::Object* HandlerObject();

  void OnGDPRResult(const ZentropePromo::OnGDPRResultArgs& args) override;
  void OnPromotionLoadResult(const ZentropePromo::OnPromotionResultArgs& args) override;
  void OnPromotionClosed() override;
  void OnSquareReady() override;

  // Text receivers: only the exact text "true" is true.
  void interstitielDidLoad(std::string_view text);
  void interstitielDidFailToLoad(std::string_view text);
  void interstitielDidClose(std::string_view text);
  void isGdpr(std::string_view text);
  void squareIsReady(std::string_view text);

  // A message by receiver name; false when there is no such receiver.
  bool ReceiveMessage(std::string_view method, std::string_view text);
};

}  // namespace UPM::ZentropeStarterKit
