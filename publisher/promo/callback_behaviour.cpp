#include "publisher/promo/callback_behaviour.h"

namespace UPM::ZentropeStarterKit {

ZentropeCallbackBehaviour::ZentropeCallbackBehaviour() { listen(); }

ZentropeCallbackBehaviour::ZentropeCallbackBehaviour(const ZentropeCallbackBehaviour& other)
    : eng::Component(other) {
  listen();
}

ZentropeCallbackBehaviour::~ZentropeCallbackBehaviour() {
  ZentropePromo::onErrorRaised.unsubscribe(errorToken_);
  ZentropePromo::onGDPRResult.unsubscribe(gdprToken_);
  ZentropePromo::onPromotionResult.unsubscribe(resultToken_);
  ZentropePromo::onPromotionClosed.unsubscribe(closedToken_);
  ZentropePromo::onSquareReady.unsubscribe(squareToken_);
}

void ZentropeCallbackBehaviour::listen() {
  // The lambdas call the virtual operations when raised, by then on the finished object.
  errorToken_ = ZentropePromo::onErrorRaised.subscribe(
      [this](const ZentropePromo::OnErrorRaisedArgs& args) { OnSDKErrorRaised(args); });
  gdprToken_ = ZentropePromo::onGDPRResult.subscribe(
      [this](ZentropePromo::OnGDPRResultArgs args) { OnGDPRResult(args); });
  resultToken_ = ZentropePromo::onPromotionResult.subscribe(
      [this](ZentropePromo::OnPromotionResultArgs args) { OnPromotionLoadResult(args); });
  closedToken_ = ZentropePromo::onPromotionClosed.subscribe([this] { OnPromotionClosed(); });
  squareToken_ = ZentropePromo::onSquareReady.subscribe([this] { OnSquareReady(); });
}

}  // namespace UPM::ZentropeStarterKit
