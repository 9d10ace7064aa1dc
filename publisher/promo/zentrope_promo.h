// The static facade of the native promotion library: the operations the kit
// calls and five event lists that anyone may listen to. The platform's
// implementation is chosen on the first call and kept. The implementation,
// the wiring and the events are the world's (KitState): the operations use
// the world they are given, the rest the live world's kit.
//
// Main thread only. Results that the library delivers on its own threads are
// handed to the main thread (MainThreadExecuter) before any event is raised.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "publisher/kit/kit_event.h"
#include "publisher/kit/result.h"
#include "publisher/promo/promotion_interface.h"

namespace eng {
class Camera;
class World;
}  // namespace eng

namespace UPM::ZentropeStarterKit {

class JavaBridge;

// Where the game runs, as far as the promotion library cares.
enum class RuntimePlatform {
  Android,
  IPhonePlayer,
  Desktop,  // Linux, Windows, macOS builds, the editor tools and the headless runner
  Web,
  Other,
};

class ZentropePromo {
 public:
  static constexpr std::string_view Version = "1.0.0";
  static constexpr std::string_view UnsupportedPlatformError =
      "Build platform not supported by Zentrope's SDK.";
  static constexpr std::string_view NoJavaBridgeError =
      "No Java bridge is installed for the native promotion library.";

  struct OnPromotionResultArgs {
    // The library's result codes. The two consent results carry the player's
    // answer when the library asked for consent before the promotion.
    enum class PromotionResultEnum : int {
      PROMOTION_LOADED = 0,
      PROMOTION_LOADED_WITH_VIDEO = 1,
      PROMOTION_FAILED_UNDEFINED_ERROR = 2,
      PROMOTION_GDPR_ACCEPTED = 3,
      PROMOTION_GDRP_REFUSED = 4,
      PROMOTION_FAILED_ALREADY_IN_PROGRESS = 5,
    };
    explicit OnPromotionResultArgs(PromotionResultEnum result) : PromotionResult(result) {}
    PromotionResultEnum PromotionResult;
  };
  struct OnGDPRResultArgs {
    explicit OnGDPRResultArgs(bool accepted) : HasBeenAccepted(accepted) {}
    bool HasBeenAccepted;
  };
  struct OnErrorRaisedArgs {
    explicit OnErrorRaisedArgs(std::string message) : Message(std::move(message)) {}
    std::string Message;
  };

  static inline const KitEvent<OnGDPRResultArgs> onGDPRResult;
  static inline const KitEvent<OnPromotionResultArgs> onPromotionResult;
  static inline const KitEvent<> onPromotionClosed;
  static inline const KitEvent<OnErrorRaisedArgs> onErrorRaised;
  static inline const KitEvent<> onSquareReady;

  // Each operation first initialises the facade; on a platform the library
  // does not serve, that fails (logged) and the operation does nothing.
  static Status Initialize(eng::World& world);
  static Status RequestZentropePromo(eng::World& world);
  static Status ShowGDPR(eng::World& world);
  static Result<bool> IsInGDPRCountry(eng::World& world);
  static Status FetchSquare(eng::World& world);
  // A point in screen pixels from the lower left.
  static Status ShowSquare(eng::World& world, eng::Vec2 screenPoint);
  static Status ShowSquare(eng::World& world, eng::Vec3 worldPoint, const eng::Camera& camera);
  static Status RemoveSquare(eng::World& world);

  // Wiring by the app (before the first call): the Java bridge used on Android,
  // and the platform when it is not the build's own. Without a live kit the
  // wiring has nowhere to go: it is dropped with an error line.
  static void SetJavaBridge(std::shared_ptr<JavaBridge> bridge);
  static void SetPlatform(std::optional<RuntimePlatform> platform);
  static RuntimePlatform CurrentPlatform();

  // The game's consent page for the stand-in on machines without the library.
  static void UseLocalConsent(LocalConsent consent);
  // Whether this platform's first launch asks the player on the game's own page.
  static bool AsksConsentAtFirstLaunch();

  // Supplies the implementation instead of the platform's choice (a port with
  // a library of its own, tests). Takes effect at the next initialisation.
  static void UseImplementation(std::unique_ptr<ZentropePromotionInterface> promotion);

  // The chosen implementation, or null before the first successful call.
  static ZentropePromotionInterface* ZentropePromotion();
};

using PromotionResultEnum = ZentropePromo::OnPromotionResultArgs::PromotionResultEnum;

}  // namespace UPM::ZentropeStarterKit
