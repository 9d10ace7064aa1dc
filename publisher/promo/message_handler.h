// Re-raises the promotion facade's events as the simple static events the kit
// manager listens to, and receives the text messages that the native side
// sends to the object "ZentropePromo".
#pragma once
#include <string_view>

#include "engine/core/ref.h"
#include "publisher/kit/event.h"
#include "publisher/promo/callback_behaviour.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace UPM::ZentropeStarterKit {

class ZentropeMessageHandler : public eng::ComponentOf<ZentropeMessageHandler, ZentropeCallbackBehaviour> {
 public:
  static constexpr std::string_view ObjectName = "ZentropePromo";

  static inline Event<bool> onInterstitielDidLoad;
  static inline Event<> onInterstitielDidFailToLoad;
  static inline Event<bool> onInterstitielDidClose;
  static inline Event<bool> onIsGdpr;
  static inline Event<> onSquareIsReady;
  static inline Event<bool> onCrossPromoLoaded;
  static inline Event<> onCrossPromoClosed;

  // Makes the handler's object, kept across scene loads, unless it exists.
  static void Create(eng::World& world);
  static eng::Object* HandlerObject() { return _handlerObject.get(); }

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

  // Forgets the handler object and every listener of the static events (a new world).
  static void Reset();

 private:
  static inline eng::Ref<eng::Object> _handlerObject;
};

}  // namespace UPM::ZentropeStarterKit
