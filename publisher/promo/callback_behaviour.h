// A component base that listens to the promotion facade's five events through
// virtual operations, empty here. It listens from its construction until it is
// released.
#pragma once
#include "engine/core/component.h"
#include "publisher/promo/zentrope_promo.h"

namespace UPM::ZentropeStarterKit {

class ZentropeCallbackBehaviour : public eng::Component {
 public:
  ZentropeCallbackBehaviour();
  ZentropeCallbackBehaviour(const ZentropeCallbackBehaviour& other);
  ~ZentropeCallbackBehaviour() override;

  virtual void OnGDPRResult(const ZentropePromo::OnGDPRResultArgs& args) {}
  virtual void OnPromotionLoadResult(const ZentropePromo::OnPromotionResultArgs& args) {}
  virtual void OnPromotionClosed() {}
  virtual void OnSDKErrorRaised(const ZentropePromo::OnErrorRaisedArgs& args) {}
  virtual void OnSquareReady() {}

 private:
  void listen();
  using Token = std::uint64_t;
  Token errorToken_ = 0, gdprToken_ = 0, resultToken_ = 0, closedToken_ = 0, squareToken_ = 0;
};

}  // namespace UPM::ZentropeStarterKit
