// Receives the promotion library's text messages on iOS and raises its own
// event lists, wired in the scene. Each message carries one text read as a
// boolean ("true" or "false" in any letter case).
#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "publisher/kit/event.h"
#include "publisher/promo/zentrope_promo.h"

namespace UPM::ZentropeStarterKit {

class ZentropeIOSCallbackReceiver : public eng::ComponentOf<ZentropeIOSCallbackReceiver> {
 public:
  Event<ZentropePromo::OnGDPRResultArgs> onGDPRResult;
  Event<ZentropePromo::OnPromotionResultArgs> onPromotionResult;
  Event<> onPromotionClosed;
  Event<ZentropePromo::OnErrorRaisedArgs> onErrorRaised;
  Event<> onSquareReady;

  // A text that is not a boolean is logged and raises nothing.
  void InterstitielDidLoad(std::string_view value);
  void InterstitielDidFailToLoad(std::string_view value);
  void InterstitielDidClose(std::string_view value);
  void IsGdpr(std::string_view value);
  void SquareIsReady(std::string_view value);

  // A message by receiver name; false when there is no such receiver.
  bool ReceiveMessage(std::string_view method, std::string_view text);
};

}  // namespace UPM::ZentropeStarterKit
