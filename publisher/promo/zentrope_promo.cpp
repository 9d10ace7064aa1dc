/*
 * Puts one promotion implementation per world behind static operations and turns its callbacks
 * into events. Each operation that is given a world passes through Initialize, which takes a
 * supplied implementation first and otherwise picks one by platform. Requests hand over handlers
 * stored in FacadeState, and those handlers raise the static events. The wiring calls and the
 * close handler work on the live kit instead of a given world, so wiring has to reach the kit
 * whose world is initialised later. The bridge and the platform matter only while an
 * implementation is being picked.
 */
#include "publisher/promo/zentrope_promo.h"

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "publisher/kit/kit_state.h"
#include "publisher/kit/log.h"
#include "publisher/kit/main_thread_executer.h"
#include "publisher/promo/android_promotion.h"
#include "publisher/promo/editor_promotion.h"

namespace UPM::ZentropeStarterKit {

namespace {

struct FacadeState {
  std::unique_ptr<ZentropePromotionInterface> promotion;  // set once initialised
  // Filled by UseImplementation and emptied by the next Initialize, which moves it into promotion.
  std::unique_ptr<ZentropePromotionInterface> supplied;
  std::shared_ptr<JavaBridge> javaBridge;
  // Empty means the platform the code was built for.
  std::optional<RuntimePlatform> platform;
  LocalConsent localConsent;
  // Made once and reused for every request.
  std::function<void(int)> resultHandler;
  std::function<void()> closeHandler;
  std::function<void(bool)> gdprHandler;
  std::function<void()> squareHandler;
};

// The key of the facade's state among the kit's state.
constexpr char kFacade = 0;

FacadeState& state(eng::World& world) { return KitState::of(world).slot<FacadeState>(&kFacade); }

// The live kit's facade, or null.
FacadeState* liveState() {
  KitState* kit = KitState::live();
  return kit ? &kit->slot<FacadeState>(&kFacade) : nullptr;
}

// The live kit's facade for a wiring call; without one the call is reported and dropped.
FacadeState* wiringState(std::string_view call) {
  FacadeState* s = liveState();
  if (!s) Log::Error(std::string(call) + " has no live kit to wire: it is ignored.");
  return s;
}

// The order of the tests matters: Android compilers also define __linux__ and iOS ones __APPLE__,
// so both must be caught before the desktop test.
RuntimePlatform buildPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  return RuntimePlatform::IPhonePlayer;
#elif defined(__EMSCRIPTEN__)
  return RuntimePlatform::Web;
#elif defined(__linux__) || defined(_WIN32) || defined(__APPLE__)
  return RuntimePlatform::Desktop;
#else
  return RuntimePlatform::Other;
#endif
}

// A result of 3 raises consent true, then PROMOTION_LOADED, then closed; 4 does the same with
// consent false. Other numbers raise the result alone and leave the close to onClosed.
void onResult(int result) {
  using R = PromotionResultEnum;
  if (result == static_cast<int>(R::PROMOTION_GDPR_ACCEPTED) ||
      result == static_cast<int>(R::PROMOTION_GDRP_REFUSED)) {
    // The library asked for consent first: the answer, then a shown promotion that is already over.
    ZentropePromo::onGDPRResult.raise(
        ZentropePromo::OnGDPRResultArgs(result == static_cast<int>(R::PROMOTION_GDPR_ACCEPTED)));
    ZentropePromo::onPromotionResult.raise(ZentropePromo::OnPromotionResultArgs(R::PROMOTION_LOADED));
    ZentropePromo::onPromotionClosed.raise();
    return;
  }
  // The enumeration has int as its fixed underlying type, so a number without an enumerator
  // survives the cast and reaches the listeners unchanged.
  ZentropePromo::onPromotionResult.raise(ZentropePromo::OnPromotionResultArgs(static_cast<R>(result)));
}

// Finds the facade at the time of the call, because the handler captures nothing. Consent is
// raised before the close, so close listeners run after the answer has been delivered.
void onClosed() {
  FacadeState* s = liveState();
  ZentropePromotionInterface* promotion = s ? s->promotion.get() : nullptr;
  // A refusal, a first launch without an answer, no live kit and no implementation all count as
  // not accepted.
  const bool accepted = promotion && promotion->IsGDPROptIn() == GDPROptInStatus::GDPR_ACCEPTED;
  ZentropePromo::onGDPRResult.raise(ZentropePromo::OnGDPRResultArgs(accepted));
  ZentropePromo::onPromotionClosed.raise();
}

RuntimePlatform platformOf(const FacadeState& s) { return s.platform ? *s.platform : buildPlatform(); }

// Fills out only on success; a failure leaves it untouched and says why in the status.
Status platformImplementation(const FacadeState& s, std::unique_ptr<ZentropePromotionInterface>& out) {
  switch (platformOf(s)) {
    case RuntimePlatform::Android:
      // Nothing is stored on this failure, so an operation after SetJavaBridge can still succeed.
      if (!s.javaBridge) return Status::Fail(std::string(ZentropePromo::NoJavaBridgeError));
      out = std::make_unique<AndroidPromotion>(s.javaBridge);
      return Status::Ok();
    case RuntimePlatform::Desktop:
    case RuntimePlatform::Web:
      out = std::make_unique<EditorPromotion>(s.localConsent);
      return Status::Ok();
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::Other:
      break;
  }
  return Status::Fail(std::string(ZentropePromo::UnsupportedPlatformError));
}

}  // namespace

std::string GDPROptInStatusName(GDPROptInStatus status) {
  // There is no default case, so a compiler can warn when a new enumerator has no name here.
  switch (status) {
    case GDPROptInStatus::GDPR_ACCEPTED:
      return "GDPR_ACCEPTED";
    case GDPROptInStatus::GDPR_REFUSED:
      return "GDPR_REFUSED";
    case GDPROptInStatus::GDPR_FIRST_LAUNCH:
      return "GDPR_FIRST_LAUNCH";
  }
  return std::to_string(static_cast<int>(status));
}

Status ZentropePromo::Initialize(eng::World& world) {
  FacadeState& s = state(world);
  if (s.promotion) return Status::Ok();
  Log::Info("Zentrope runtime SDK version : " + std::string(Version));
  // Moving leaves supplied empty, so a supplied implementation is used for one initialisation and
  // wins over the platform's choice, even on an unsupported platform.
  std::unique_ptr<ZentropePromotionInterface> chosen = std::move(s.supplied);
  if (!chosen) {
    Status status = platformImplementation(s, chosen);
    if (!status) {
      Log::Error(status.error());
      return status;
    }
  }
  // Stored only once the choice has succeeded: after a failure promotion stays null and the next
  // operation chooses again. It is also stored before its own Initialize runs, so a facade call
  // made from inside that finds it set and does not choose a second one.
  s.promotion = std::move(chosen);
  // The executer comes before the first native call: the library's callbacks need it.
  MainThreadExecuter::Initialize(world);
  s.promotion->Initialize();
  return Status::Ok();
}

Status ZentropePromo::RequestZentropePromo(eng::World& world) {
  if (Status status = Initialize(world); !status) return status;
  FacadeState& s = state(world);
  // These handlers hold no pointer to the implementation or the world, so they stay usable after
  // UseImplementation replaces the implementation.
  if (!s.resultHandler) s.resultHandler = onResult;
  if (!s.closeHandler) s.closeHandler = onClosed;
  s.promotion->RequestZentropePromo(s.resultHandler, s.closeHandler);
  return Status::Ok();
}

Status ZentropePromo::ShowGDPR(eng::World& world) {
  if (Status status = Initialize(world); !status) return status;
  FacadeState& s = state(world);
  // Raises the consent answer alone; unlike the end of a promotion, it raises no close event.
  if (!s.gdprHandler) s.gdprHandler = [](bool accepted) { onGDPRResult.raise(OnGDPRResultArgs(accepted)); };
  s.promotion->ShowGDPR(s.gdprHandler);
  return Status::Ok();
}

Result<bool> ZentropePromo::IsInGDPRCountry(eng::World& world) {
  if (Status status = Initialize(world); !status) return Result<bool>::From(status);
  return Result<bool>::Ok(state(world).promotion->IsInGDPRCountry());
}

Status ZentropePromo::FetchSquare(eng::World& world) {
  if (Status status = Initialize(world); !status) return status;
  FacadeState& s = state(world);
  if (!s.squareHandler) s.squareHandler = [] { onSquareReady.raise(); };
  s.promotion->FetchSquare(s.squareHandler);
  return Status::Ok();
}

Status ZentropePromo::ShowSquare(eng::World& world, eng::Vec2 screenPoint) {
  if (Status status = Initialize(world); !status) return status;
  const eng::Screen& screen = world.screen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // Guards the divisions below against a screen of zero width or height.
  if (w <= 0 || h <= 0) return Status::Fail("The screen has no size.");
  // Pixels from the lower left become fractions from the upper left, so y is flipped. On a 1080 by
  // 1920 screen the point (270, 480) gives x = 270 / 1080 = 0.25 and y = (1920 - 480) / 1920 =
  // 0.75.
  state(world).promotion->ShowSquare({screenPoint.x / w, (h - screenPoint.y) / h});
  return Status::Ok();
}

// Only x and y of the projected point are used; they must be pixels from the lower left, as the
// other overload expects.
Status ZentropePromo::ShowSquare(eng::World& world, eng::Vec3 worldPoint, const eng::Camera& camera) {
  const eng::Vec3 pixels = camera.worldToScreenPoint(worldPoint);
  return ShowSquare(world, eng::Vec2{pixels.x, pixels.y});
}

Status ZentropePromo::RemoveSquare(eng::World& world) {
  if (Status status = Initialize(world); !status) return status;
  state(world).promotion->RemoveSquare();
  return Status::Ok();
}

void ZentropePromo::UseImplementation(std::unique_ptr<ZentropePromotionInterface> promotion) {
  FacadeState* s = wiringState("UseImplementation");
  // Without a live kit the given implementation is destroyed when this call returns.
  if (!s) return;
  s->supplied = std::move(promotion);
  // Makes the next operation initialise again, with the supplied implementation or, if that is
  // null, the platform's choice. The old one is destroyed here, so pointers obtained from
  // ZentropePromotion end with it.
  s->promotion.reset();
}

// The bridge is read when an Android implementation is created; setting it does not replace one
// already chosen.
void ZentropePromo::SetJavaBridge(std::shared_ptr<JavaBridge> bridge) {
  if (FacadeState* s = wiringState("SetJavaBridge")) s->javaBridge = std::move(bridge);
}

void ZentropePromo::UseLocalConsent(LocalConsent consent) {
  if (FacadeState* s = wiringState("UseLocalConsent")) s->localConsent = std::move(consent);
}

bool ZentropePromo::AsksConsentAtFirstLaunch() {
  const FacadeState* s = liveState();
  if (!s) return false;
  const RuntimePlatform platform = platformOf(*s);
  const bool standIn = platform == RuntimePlatform::Desktop || platform == RuntimePlatform::Web;
  const LocalConsent& consent = s->localConsent;
  // An empty std::function throws when called, so askAtFirstLaunch is tested before it runs.
  // Without a page to open the answer is false, whatever askAtFirstLaunch would say.
  return standIn && consent.ask && consent.askAtFirstLaunch && consent.askAtFirstLaunch();
}

// An empty value returns to the build's own platform. CurrentPlatform follows at once, but an
// implementation already chosen stays.
void ZentropePromo::SetPlatform(std::optional<RuntimePlatform> platform) {
  if (FacadeState* s = wiringState("SetPlatform")) s->platform = platform;
}

RuntimePlatform ZentropePromo::CurrentPlatform() {
  const FacadeState* s = liveState();
  return s ? platformOf(*s) : buildPlatform();
}

// The facade keeps ownership, and this call does not initialise anything.
ZentropePromotionInterface* ZentropePromo::ZentropePromotion() {
  FacadeState* s = liveState();
  return s ? s->promotion.get() : nullptr;
}

}  // namespace UPM::ZentropeStarterKit
