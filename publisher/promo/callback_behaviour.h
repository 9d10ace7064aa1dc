// A component base that listens to the promotion facade's five events through
// virtual operations, empty here. It listens to the live kit's events from its
// construction until it is released.
#pragma once
#include "engine/core/component.h"
#include "publisher/promo/zentrope_promo.h"

namespace UPM::ZentropeStarterKit {

class ZentropeCallbackBehaviour : public eng::Component {
 public:
  ZentropeCallbackBehaviour();
  ZentropeCallbackBehaviour(const ZentropeCallbackBehaviour& other);
  ~ZentropeCallbackBehaviour() override = default;

  virtual void OnGDPRResult(const ZentropePromo::OnGDPRResultArgs& args) {}
  virtual void OnPromotionLoadResult(const ZentropePromo::OnPromotionResultArgs& args) {}
  virtual void OnPromotionClosed() {}
  virtual void OnSDKErrorRaised(const ZentropePromo::OnErrorRaisedArgs& args) {}
  virtual void OnSquareReady() {}

 private:
  void listen();
  KitEvent<ZentropePromo::OnErrorRaisedArgs>::Subscription error_;
  KitEvent<ZentropePromo::OnGDPRResultArgs>::Subscription gdpr_;
  KitEvent<ZentropePromo::OnPromotionResultArgs>::Subscription result_;
  KitEvent<>::Subscription closed_, square_;
};

}  // namespace UPM::ZentropeStarterKit
