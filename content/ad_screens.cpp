/*
 * Shows the ad service's banner, interstitial and rewarded video on one canvas, built on first use
 * and then only switched on and off. showBanner and openFullScreen build it when needed; the
 * countdown, close and input calls work on the open ad and do nothing without one. The open kind
 * and its full length are kept between calls, so setSecondsLeft counts only after openFullScreen.
 * Presses go the other way: the buttons report through a shared set of controls and leave opening
 * and closing to the service.
 */
#include "content/ad_screens.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/press_guard.h"
#include "services/safe_area_fitter.h"

namespace content {

namespace {

using services::FullScreenAd;

constexpr eng::Color kBackdrop{0.04f, 0.05f, 0.08f, 0.97f};
constexpr eng::Color kStrip{0.16f, 0.18f, 0.24f, 1};
constexpr eng::Color kClose{0.3f, 0.32f, 0.38f, 1};

// Pins a rect to a corner or edge of its parent: anchor and pivot at `at`, moved by offset.
void pin(eng::Object& o, eng::Vec2 at, eng::Vec2 offset) {
  auto* rt = o.getComponent<eng::ui::RectTransform>();
  rt->anchorMin = at;
  rt->anchorMax = at;
  rt->pivot = at;
  rt->anchoredPosition = offset;
}

// Rounds up, so a countdown reads "1" until the time is really over: 4.2 gives "5", 0.3 gives "1",
// 0 gives "0".
std::string whole(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

class AdScreens : public services::AdView {
 public:
  explicit AdScreens(eng::World& world) : world_(world) {}
  ~AdScreens() override {
    // The screens go with the service; when the world is gone they are gone already.
    if (eng::Object* root = root_.get()) world_.destroy(*root);
  }

  // Fills the existing shared struct instead of replacing the pointer. Buttons already built hold
  // a weak pointer to that struct, so they pick up the new controls.
  void setControls(services::AdViewControls controls) override { *controls_ = std::move(controls); }

  void showBanner(bool shown) override {
    // Even hiding builds the canvas first, which is what makes banner_ usable on the next line.
    build();
    banner_->setActive(shown);
  }
  // Asking builds nothing: before the first build banner_ is empty and the answer is false.
  bool bannerShown() const override { return banner_ && banner_->activeSelf(); }

  void openFullScreen(FullScreenAd kind, float seconds) override {
    build();
    // Has to come before open_ is set, since closing resets open_. It also means a second ad
    // replaces the first instead of leaving both screens active.
    closeFullScreen();
    open_ = kind;
    // Stored before setSecondsLeft runs, because the rewarded bar divides by it.
    total_ = seconds;
    screen(kind).screen->setActive(true);
    setSecondsLeft(seconds);
  }

  void setSecondsLeft(float seconds) override {
    if (!open_) return;
    Screen& s = screen(*open_);
    if (*open_ == FullScreenAd::Interstitial) {
      if (s.countdown) s.countdown->text = "Closes in " + whole(seconds);
    } else {
      if (s.countdown) s.countdown->text = seconds > 0 ? "Reward in " + whole(seconds) : "Reward earned";
      // The bar shows the share already watched: 12 of 30 seconds left gives 1 - 12/30 = 0.6. A
      // length of zero shows a full bar and avoids the division.
      if (s.progress) s.progress->fillAmount = total_ > 0 ? 1 - seconds / total_ : 1;
    }
  }

  void closeFullScreen() override {
    if (!open_) return;
    Screen& s = screen(*open_);
    if (s.screen) s.screen->setActive(false);
    open_.reset();
    // A press that landed on the ad stays with the ad: the game starts again from no selection.
    if (auto* events = world_.findModule<eng::ui::EventSystem>())
      if (eng::ui::Button* selected = events->selected())
        if (root_ && selected->object().isChildOf(*root_)) events->clearSelection();
  }

  bool fullScreenOpen() const override { return open_.has_value(); }

  // Moves the selection to the open ad's backdrop unless it is already on something under the ad
  // canvas. Without that exception a selected close button would lose its selection to the
  // backdrop.
  void holdInput() override {
    if (!open_) return;
    auto* events = world_.findModule<eng::ui::EventSystem>();
    Screen& s = screen(*open_);
    if (!events || !s.backdrop) return;
    eng::ui::Button* selected = events->selected();
    if (!selected || !root_ || !selected->object().isChildOf(*root_)) events->select(s.backdrop.get());
  }

 private:
  // Handles to the parts used after building. The interstitial has no bar, so its progress stays
  // empty and is checked before use.
  struct Screen {
    eng::Ref<eng::Object> screen;
    eng::Ref<eng::ui::Button> backdrop;
    eng::Ref<eng::ui::Text> countdown;
    eng::Ref<eng::ui::Image> progress;
  };

  Screen& screen(FullScreenAd kind) { return kind == FullScreenAd::Interstitial ? interstitial_ : rewarded_; }

  // Calls a control of the service, if the service is still there.
  std::function<void()> control(std::function<void()> services::AdViewControls::*which) {
    // Weak, so a button that outlives the service doesn't keep its controls alive. The member is
    // looked up at press time, not now, and a control left unset is ignored.
    std::weak_ptr<services::AdViewControls> weak = controls_;
    return [weak, which] {
      if (auto c = weak.lock())
        if (*c.*which) (*c.*which)();
    };
  }

  // Makes the parts both full-screen ads share. Needs root_ to be set; the caller adds the
  // countdown and close button and switches the screen off.
  Screen buildFullScreen(const std::string& name, const std::string& title) {
    Screen s;
    auto& screenObject = makeGroup(world_, name, *root_);
    s.screen = screenObject.ref();
    auto& back = world_.createObject("Backdrop", &screenObject);
    fillParent(back);
    back.addComponent<eng::ui::Image>().color = kBackdrop;
    s.backdrop = &back.addComponent<eng::ui::Button>();
    s.backdrop->operationName = "LocalAds.Backdrop";
    makeLabel(world_, "Title", screenObject, {{0, 260}, {1000, 140}}, title, 88, palette::kGold);
    return s;
  }

  void build() {
    // root_ doubles as the "already built" mark, so repeated calls cost nothing.
    if (root_) return;
    auto& root = makeCanvas(world_, "AdsCanvas", kAdCanvasOrder);
    world_.dontDestroyOnLoad(root);
    root_ = root.ref();

    // The banner keeps to the safe area's foot, clear of a phone's home bar.
    auto& safe = makeGroup(world_, "SafeArea", root);
    safe.addComponent<services::SafeAreaFitter>();
    auto& strip = makePanel(world_, "AdBanner", safe, {{0, 0}, {0, kBannerHeight}}, kStrip);
    auto* rt = strip.object().getComponent<eng::ui::RectTransform>();
    // The anchors span the parent's full width, so the box's width of 0 adds nothing to it; the
    // pivot at the foot makes the strip rise from the bottom edge.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    auto& stripButton = strip.object().addComponent<eng::ui::Button>();
    stripButton.operationName = "LocalAds.Banner";
    stripButton.addOnClick(control(&services::AdViewControls::bannerPressed));
    makeLabel(world_, "Tag", strip.object(), {{-460, 0}, {110, 70}}, "AD", 40, palette::kGold);
    makeLabel(world_, "Text", strip.object(), {{40, 0}, {860, 100}}, "Local test banner", 48,
              palette::kWhite);
    strip.object().setActive(false);
    banner_ = strip.object().ref();

    interstitial_ = buildFullScreen("AdInterstitial", "ADVERTISEMENT");
    makeLabel(world_, "Body", *interstitial_.screen, {{0, 80}, {1000, 120}}, "Local test interstitial", 56,
              palette::kWhite);
    interstitial_.countdown = &makeLabel(world_, "Countdown", *interstitial_.screen, {{0, -120}, {800, 100}},
                                         "", 56, palette::kWhite);
    auto& closeX =
        makeButton(world_, "CloseButton", *interstitial_.screen, {{0, 0}, {150, 150}}, "X", kClose, 72);
    // Top right corner, 30 units in from both edges. This replaces the {0, 0} position given to
    // makeButton.
    pin(closeX.object(), {1, 1}, {-30, -30});
    closeX.operationName = "LocalAds.Close";
    closeX.addOnClick(control(&services::AdViewControls::closePressed));
    // It comes by itself after a payout.
    interstitial_.screen->addComponent<eng::ui::PressGuard>();
    interstitial_.screen->setActive(false);

    rewarded_ = buildFullScreen("AdRewardedVideo", "REWARDED VIDEO");
    rewarded_.countdown =
        &makeLabel(world_, "Countdown", *rewarded_.screen, {{0, 80}, {900, 110}}, "", 64, palette::kWhite);
    auto& bar = makePanel(world_, "ProgressBar", *rewarded_.screen, {{0, -80}, {800, 40}}, kClose);
    auto& barFill = makePanel(world_, "Fill", bar.object(), {{0, 0}, {800, 40}}, palette::kGreen);
    barFill.fillAmount = 0;
    rewarded_.progress = &barFill;
    makeLabel(world_, "Hint", *rewarded_.screen, {{0, -200}, {1000, 80}}, "Closing early earns no reward", 40,
              {0.7f, 0.72f, 0.78f, 1});
    auto& skip =
        makeButton(world_, "CloseButton", *rewarded_.screen, {{0, 0}, {260, 120}}, "CLOSE", kClose, 48);
    pin(skip.object(), {1, 1}, {-30, -30});
    skip.operationName = "LocalAds.Close";
    // Same control as the interstitial's X: the view doesn't tell an early close from a late one,
    // and the screen stays up until closeFullScreen is called.
    skip.addOnClick(control(&services::AdViewControls::closePressed));
    rewarded_.screen->setActive(false);
  }

  eng::World& world_;
  // Allocated from the start, so buttons can be bound before setControls has been called.
  std::shared_ptr<services::AdViewControls> controls_ = std::make_shared<services::AdViewControls>();
  eng::Ref<eng::Object> root_;
  eng::Ref<eng::Object> banner_;
  Screen interstitial_, rewarded_;
  // Empty while no full-screen ad is open.
  std::optional<FullScreenAd> open_;
  float total_ = 0;
};

}  // namespace

std::unique_ptr<services::AdView> makeAdScreens(eng::World& world) {
  return std::make_unique<AdScreens>(world);
}

}  // namespace content
