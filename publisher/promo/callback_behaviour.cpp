/*
 * Ties the facade's events to this object's virtual handlers. Both constructors go through
 * listen(), which stores one subscription per event in a member.
 */
#include "publisher/promo/callback_behaviour.h"

namespace UPM::ZentropeStarterKit {

ZentropeCallbackBehaviour::ZentropeCallbackBehaviour() { listen(); }

ZentropeCallbackBehaviour::ZentropeCallbackBehaviour(const ZentropeCallbackBehaviour& other)
    : eng::Component(other) {
  // The source's subscriptions are not copied, because their lambdas hold the source's address;
  // the copy needs its own to get events on itself.
  listen();
}

void ZentropeCallbackBehaviour::listen() {
  // The lambdas call the virtual operations when raised, by then on the finished object.
  error_ = ZentropePromo::onErrorRaised.listen(
      [this](const ZentropePromo::OnErrorRaisedArgs& args) { OnSDKErrorRaised(args); });
  gdpr_ = ZentropePromo::onGDPRResult.listen(
      [this](ZentropePromo::OnGDPRResultArgs args) { OnGDPRResult(args); });
  result_ = ZentropePromo::onPromotionResult.listen(
      [this](ZentropePromo::OnPromotionResultArgs args) { OnPromotionLoadResult(args); });
  closed_ = ZentropePromo::onPromotionClosed.listen([this] { OnPromotionClosed(); });
  square_ = ZentropePromo::onSquareReady.listen([this] { OnSquareReady(); });
}

}  // namespace UPM::ZentropeStarterKit
