/*
 * Answers promotion requests locally, without a native library. Callbacks given to the promo and
 * square requests run before the call returns, so callers must be ready for them by then. Consent
 * questions go first to the hooks in consent_ and fall back to fixed answers when a hook is not
 * set.
 */
#include "publisher/promo/editor_promotion.h"

#include "publisher/kit/log.h"
#include "publisher/promo/zentrope_promo.h"

namespace UPM::ZentropeStarterKit {

// The callback is dropped, so no error is ever reported through it.
void EditorPromotion::RegisterErrorCallback(std::function<void(std::string)> callback) {
  Log::Warning("No native SDK to debug.");
}

void EditorPromotion::RequestZentropePromo(std::function<void(int)> callback,
                                           std::function<void()> closedCallback) {
  Log::Debug("Promotion shown.");
  // The load result comes before the close notice, both within this call; either callback may be
  // empty.
  if (callback) callback(static_cast<int>(PromotionResultEnum::PROMOTION_LOADED));
  if (closedCallback) closedCallback();
}

void EditorPromotion::ShowGDPR(std::function<void(bool)> callback) {
  // When ask returns true, the answer is left to the page and nothing is called here. When it
  // returns false, consent is given at once, which is why callback is passed without being moved.
  if (consent_.ask && consent_.ask(callback)) {
    Log::Debug("GDPR window shown: the game's consent page.");
    return;
  }
  Log::Debug("GDPR Shown and accepted. GDPR Optin will always return true in the editor.");
  if (callback) callback(true);
}

GDPROptInStatus EditorPromotion::IsGDPROptIn() {
  if (consent_.storedStatus) {
    const GDPROptInStatus status = consent_.storedStatus();
    Log::Debug("GDPR OptIn is the player's stored decision: " + GDPROptInStatusName(status));
    return status;
  }
  Log::Debug("GDPR OptIn will always return GDPR_ACCEPTED in the editor.");
  return GDPROptInStatus::GDPR_ACCEPTED;
}

bool EditorPromotion::IsInGDPRCountry() {
  Log::Debug("GDPR Country is true. Will always return true in the editor.");
  return true;
}

void EditorPromotion::FetchSquare(std::function<void()> squareReadyCallback) {
  Log::Debug("Square fetched.");
  if (squareReadyCallback) squareReadyCallback();
}

void EditorPromotion::ShowSquare(eng::Vec2 normalizedPoint) { Log::Debug("Square shown."); }

void EditorPromotion::RemoveSquare() { Log::Debug("Square Removed"); }

// With appId_ "demo" the result is the page address followed by "?app=demo".
std::string EditorPromotion::GetCrossPromoURL() { return std::string(CrossPromoPage) + "?app=" + appId_; }

}  // namespace UPM::ZentropeStarterKit
