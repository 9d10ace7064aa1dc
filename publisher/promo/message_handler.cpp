/*
 * Turns two kinds of input, the callback overrides that carry promotion results and the named text
 * messages that enter through ReceiveMessage, into one set of static events. Consent and square
 * readiness can arrive by both routes and raise the same event, so a listener cannot tell which
 * route spoke. Create records the handler's object in the kit state of the given world, while
 * HandlerObject looks for that record in the live kit.
 */
#include "publisher/promo/message_handler.h"

#include <string>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "publisher/kit/kit_state.h"

namespace UPM::ZentropeStarterKit {

namespace {
bool isTrue(std::string_view text) { return text == "true"; }

// The key of the handler's object among the kit's state.
constexpr char kHandlerObject = 0;
}  // namespace

void ZentropeMessageHandler::Create(eng::World& world) {
  auto& handlerObject = KitState::of(world).slot<eng::Ref<eng::Object>>(&kHandlerObject);
  // Repeated calls for one world stop here while the slot still holds an object.
  if (handlerObject) return;
  eng::Object& object = world.createObject(std::string(ObjectName));
  world.dontDestroyOnLoad(object);
  object.addComponent<ZentropeMessageHandler>();
  handlerObject = &object;
}

eng::Object* ZentropeMessageHandler::HandlerObject() {
  KitState* kit = KitState::live();
  return kit ? kit->slot<eng::Ref<eng::Object>>(&kHandlerObject).get() : nullptr;
}

void ZentropeMessageHandler::OnGDPRResult(const ZentropePromo::OnGDPRResultArgs& args) {
  onIsGdpr.raise(args.HasBeenAccepted);
}

void ZentropeMessageHandler::OnPromotionLoadResult(const ZentropePromo::OnPromotionResultArgs& args) {
  // Both loaded codes count as loaded; the failure codes 2 and 5 raise false, as does a number
  // outside the enumeration.
  const bool loaded = args.PromotionResult == PromotionResultEnum::PROMOTION_LOADED ||
                      args.PromotionResult == PromotionResultEnum::PROMOTION_LOADED_WITH_VIDEO;
  onCrossPromoLoaded.raise(loaded);
}

void ZentropeMessageHandler::OnPromotionClosed() { onCrossPromoClosed.raise(); }

void ZentropeMessageHandler::OnSquareReady() { onSquareIsReady.raise(); }

void ZentropeMessageHandler::interstitielDidLoad(std::string_view text) {
  onInterstitielDidLoad.raise(isTrue(text));
}

void ZentropeMessageHandler::interstitielDidFailToLoad(std::string_view) {
  onInterstitielDidFailToLoad.raise();
}

void ZentropeMessageHandler::interstitielDidClose(std::string_view text) {
  onInterstitielDidClose.raise(isTrue(text));
}

void ZentropeMessageHandler::isGdpr(std::string_view text) { onIsGdpr.raise(isTrue(text)); }

void ZentropeMessageHandler::squareIsReady(std::string_view) { onSquareIsReady.raise(); }

// Names must match exactly, case included. True means that a receiver was found, not that the text
// made sense: "isGdpr" with the text "yes" raises false and still returns true.
bool ZentropeMessageHandler::ReceiveMessage(std::string_view method, std::string_view text) {
  if (method == "interstitielDidLoad") {
    interstitielDidLoad(text);
  } else if (method == "interstitielDidFailToLoad") {
    interstitielDidFailToLoad(text);
  } else if (method == "interstitielDidClose") {
    interstitielDidClose(text);
  } else if (method == "isGdpr") {
    isGdpr(text);
  } else if (method == "squareIsReady") {
    squareIsReady(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace UPM::ZentropeStarterKit
