// The platform-neutral operations of the native promotion library.
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace UPM::ZentropeStarterKit {

// The library's stored answer to its consent window.
enum class GDPROptInStatus : int { GDPR_ACCEPTED = 0, GDPR_REFUSED = 1, GDPR_FIRST_LAUNCH = 2 };

// "GDPR_ACCEPTED", ...; a value outside the enumeration gives its number.
std::string GDPROptInStatusName(GDPROptInStatus status);

// The game's own consent page and the decision the player stored, where no
// promotion library asks for consent (desktop, web, the tools).
struct LocalConsent {
  // The stored decision, or GDPR_FIRST_LAUNCH when the player has none.
  std::function<GDPROptInStatus()> storedStatus;
  // Opens the page; answered(accepted) runs once when the player picks. False when there is no page.
  std::function<bool(std::function<void(bool accepted)> answered)> ask;
  // Whether a first launch waits for the player's answer instead of starting with consent given.
  std::function<bool()> askAtFirstLaunch;
};

class ZentropePromotionInterface {
 public:
  virtual ~ZentropePromotionInterface() = default;

  virtual void Initialize() = 0;
  virtual void RegisterErrorCallback(std::function<void(std::string message)> callback) = 0;
  // callback gets a promotion result (see ZentropePromo::OnPromotionResultArgs); closedCallback
  // runs when the promotion closes.
  virtual void RequestZentropePromo(std::function<void(int result)> callback,
                                    std::function<void()> closedCallback) = 0;
  virtual void ShowGDPR(std::function<void(bool accepted)> callback) = 0;
  virtual GDPROptInStatus IsGDPROptIn() = 0;
  virtual bool IsInGDPRCountry() = 0;
  virtual void FetchSquare(std::function<void()> squareReadyCallback) = 0;
  // x and y in 0..1, y counted from the top of the screen.
  virtual void ShowSquare(eng::Vec2 normalizedPoint) = 0;
  virtual void RemoveSquare() = 0;
  // The address of the square cross-promotion page.
  virtual std::string GetCrossPromoURL() = 0;
};

}  // namespace UPM::ZentropeStarterKit
