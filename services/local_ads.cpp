/*
 * Runs a local ad service as a small state machine stepped once per frame. Requests change a
 * loader's slot or the single shown ad, and frameEnd counts their times down and queues notices,
 * which it then delivers to the subscribers. The three loaders are independent, but interstitials
 * and rewarded videos share one screen, so one show blocks the other. Banner and interstitial
 * loads wait for a request, while rewarded videos load by themselves once initialize has accepted
 * a key.
 */
#include "services/local_ads.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/services.h"
#include "services/data_files.h"

namespace services {

namespace {

// Bounds the list of delivered names: the 513th name pushes out the oldest.
constexpr std::size_t kDeliveredKept = 512;
// The longest load or ad a settings file may ask for: an hour.
constexpr double kLongestSeconds = 3600;

// Exactly eight characters from 0-9 and a-f: "12ab34cd" passes, "12AB34CD" and "12ab" do not.
bool validAppKey(std::string_view key) {
  if (key.size() != 8) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A null value leaves out as it was without a log line; a value of another type, such as 1 or
// "true", is logged and also leaves it.
void readBool(const eng::Json& json, const char* key, bool& out) {
  const eng::Json& v = json.get(key);
  if (v.isNull()) return;
  if (v.isBool())
    out = v.asBool();
  else
    eng::Log::error(std::string("ads: ads.json: \"") + key + "\" must be true or false; keeping " +
                    (out ? "true" : "false"));
}

void readSeconds(const eng::Json& json, const char* key, float& out) {
  const eng::Json& v = json.get(key);
  if (v.isNull()) return;
  double d = v.asNumber(-1);
  // The range includes both ends, so 0 and 3600 are taken and 3600.5 is refused. Zero makes a load
  // finish at the first frame end that counts it.
  if (v.isNumber() && std::isfinite(d) && d >= 0 && d <= kLongestSeconds)
    out = static_cast<float>(d);
  else
    eng::Log::error(std::string("ads: ads.json: \"") + key +
                    "\" must be a number of seconds from 0 to 3600; keeping " + std::to_string(out));
}

std::string describe(const char* name, int code) { return std::string(name) + " " + std::to_string(code); }

const char* kindName(FullScreenAd kind) {
  return kind == FullScreenAd::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace

// Starts from the defaults and overwrites them entry by entry, so one bad entry does not cost the
// others. Unknown keys only bring a warning, which helps to spot a misspelt setting.
LocalAdsConfig LocalAdsConfig::parse(std::string_view text) {
  LocalAdsConfig c;
  std::string error;
  auto json = eng::Json::parse(text, &error);
  if (!json || !json->isObject()) {
    eng::Log::error("ads: ads.json is not a JSON object (" + (json ? std::string("wrong kind") : error) +
                    "); using the default ad settings");
    return c;
  }
  static const char* const known[] = {"interstitialFill",    "rewardedAvailable", "bannerFill", "loadSeconds",
                                      "interstitialSeconds", "rewardedSeconds",   "failShow"};
  for (auto& [key, value] : json->members()) {
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || key == k;
    if (!isKnown) eng::Log::warning("ads: ads.json: unknown setting \"" + key + "\" is ignored");
  }
  readBool(*json, "interstitialFill", c.interstitialFill);
  readBool(*json, "rewardedAvailable", c.rewardedAvailable);
  readBool(*json, "bannerFill", c.bannerFill);
  readSeconds(*json, "loadSeconds", c.loadSeconds);
  readSeconds(*json, "interstitialSeconds", c.interstitialSeconds);
  readSeconds(*json, "rewardedSeconds", c.rewardedSeconds);
  readBool(*json, "failShow", c.failShow);
  return c;
}

LocalAdsConfig LocalAdsConfig::load(const std::string& dataDir) {
  if (dataDir.empty()) return {};
  auto text = readTextFile(dataDir + "/ads.json", "ads");
  return text ? parse(*text) : LocalAdsConfig{};
}

LocalAds::LocalAds(LocalAdsConfig config, std::unique_ptr<AdView> view)
    : config_(config), view_(std::move(view)) {
  // The service also works without a view: loads, countdowns and notices run the same, and each
  // later use of view_ checks for null.
  if (!view_) return;
  AdViewControls controls;
  // The view lives inside this service; its controls never outlive it.
  controls.closePressed = [this] { closeShown(); };
  controls.bannerPressed = [this] {
    eng::Log::info("ads: banner pressed");
    // Queued rather than called, so the subscriber does not run inside the view's own press
    // handling.
    queue("banner.clicked", [this] {
      if (banner_.clicked) banner_.clicked();
    });
  };
  view_->setControls(std::move(controls));
}

LocalAds::~LocalAds() = default;

std::string LocalAds::advertisingId() const { return "00000000-7a1e-4c0d-8000-000000000ad5"; }

void LocalAds::validateIntegration() {
  eng::Log::info("ads: integration check: local ad service, banner, interstitial and rewarded video present");
}

// The first valid key wins. A refused key leaves initialized_ false, so a later call with a valid
// one still works.
void LocalAds::initialize(std::string_view appKey) {
  if (initialized_) {
    eng::Log::warning("ads: the service is already initialised; the second initialisation is ignored");
    return;
  }
  if (!validAppKey(appKey)) {
    eng::Log::error("ads: the application key is not 8 lower-case hexadecimal characters; no ads will load");
    return;
  }
  appKey_ = std::string(appKey);
  initialized_ = true;
  eng::Log::info("ads: service initialised");
  maybeLoadRewarded();
}

void LocalAds::setConsent(bool consent) {
  consent_ = consent;
  eng::Log::info(std::string("ads: consent ") +
                 (consent ? "given: personalised ads" : "refused: general ads"));
}

void LocalAds::onApplicationPause(bool paused) {
  // Repeating the current state does nothing, so the log shows changes only.
  if (paused_ == paused) return;
  paused_ = paused;
  eng::Log::info(paused ? "ads: paused" : "ads: resumed");
}

// The queued calls look up the subscriber when they run, not when they are queued: events set in
// between receive the notice, and an empty handler is skipped.
void LocalAds::queue(std::string name, std::function<void()> call) {
  pending_.push_back({std::move(name), std::move(call)});
}

// Copies the load time at the start, so a later setConfig leaves a running load alone. With 1
// second and frames of 0.25, the load ends on the fourth frame counted.
void LocalAds::startLoad(Loader& loader) const {
  loader.state = Slot::Loading;
  loader.left = config_.loadSeconds;
}

void LocalAds::loadBanner() {
  if (!initialized_) {
    queue(describe("banner.loadFailed", kNotInitialized), [this] {
      if (banner_.loadFailed) banner_.loadFailed({kNotInitialized, "The service is not initialised"});
    });
    return;
  }
  // A request during a load or with a banner already up is dropped without a notice; after NoFill
  // it starts a new load.
  if (bannerLoad_.state == Slot::Loading || bannerLoad_.state == Slot::Ready) return;
  startLoad(bannerLoad_);
}

void LocalAds::loadInterstitial() {
  if (!initialized_) {
    queue(describe("interstitial.loadFailed", kNotInitialized), [this] {
      if (interstitial_.loadFailed)
        interstitial_.loadFailed({kNotInitialized, "The service is not initialised"});
    });
    return;
  }
  // A second request during a load joins it, and both are answered by the one notice at its end.
  if (interstitialLoad_.state == Slot::Loading) return;
  if (interstitialLoad_.state == Slot::Ready) {
    // Already loaded: the service answers ready again, as a new load would.
    queue("interstitial.ready", [this] {
      if (interstitial_.ready) interstitial_.ready();
    });
    return;
  }
  startLoad(interstitialLoad_);
}

bool LocalAds::isInterstitialReady() const { return initialized_ && interstitialLoad_.state == Slot::Ready; }

bool LocalAds::isRewardedVideoAvailable() const { return initialized_ && rewardedLoad_.state == Slot::Ready; }

// Called after initialisation, on switching videos on and at each unpaused frame end, so it must
// do nothing unless the slot is idle. The next video also waits until the one on screen is gone.
void LocalAds::maybeLoadRewarded() {
  if (!initialized_ || !config_.rewardedAvailable || rewardedLoad_.state != Slot::Idle) return;
  if (shown_ && shown_->kind == FullScreenAd::RewardedVideo) return;
  startLoad(rewardedLoad_);
}

void LocalAds::queueInterstitialShowFailed(int code, const std::string& description) {
  eng::Log::warning("ads: interstitial show failed: " + description);
  // The code and text are captured by value, since the caller's string may be gone when the notice
  // is delivered.
  queue(describe("interstitial.showFailed", code), [this, code, description] {
    if (interstitial_.showFailed) interstitial_.showFailed({code, description});
  });
}

void LocalAds::queueRewardedShowFailed(int code, const std::string& description) {
  eng::Log::warning("ads: rewarded video show failed: " + description);
  queue(describe("rewarded.showFailed", code), [this, code, description] {
    if (rewarded_.showFailed) rewarded_.showFailed({code, description});
  });
}

// Only records the show; the next unpaused frame end opens it. The length is copied here, so a
// settings change does not alter an ad under way.
void LocalAds::startShow(FullScreenAd kind) {
  Shown s{kind, Phase::Opening, 0, 0};
  s.total = kind == FullScreenAd::Interstitial ? config_.interstitialSeconds : config_.rewardedSeconds;
  s.left = s.total;
  s.fails = config_.failShow || failNext_;
  // The one-time failure is used up by whichever ad is shown next, even if failShow would have
  // failed it anyway.
  failNext_ = false;
  shown_ = s;
  eng::Log::info(std::string("ads: showing the ") + kindName(kind));
}

void LocalAds::showInterstitial() {
  // Both refusals return before the slot is touched, so a refused show does not use up a loaded
  // ad.
  if (shown_) {
    queueInterstitialShowFailed(kAlreadyShowing, "Another ad is already showing");
    return;
  }
  if (!isInterstitialReady()) {
    queueInterstitialShowFailed(kNothingToShow, "No interstitial is ready to show");
    return;
  }
  interstitialLoad_.state = Slot::Idle;  // a shown interstitial is used up
  startShow(FullScreenAd::Interstitial);
}

void LocalAds::showRewardedVideo() {
  if (shown_) {
    queueRewardedShowFailed(kAlreadyShowing, "Another ad is already showing");
    return;
  }
  if (!isRewardedVideoAvailable()) {
    queueRewardedShowFailed(kNothingToShow, "No rewarded video is available");
    return;
  }
  rewardedLoad_.state = Slot::Idle;  // the next one loads once this one is over
  startShow(FullScreenAd::RewardedVideo);
}

// Switching fill off leaves a running load counting; it ends as NoFill when its time is up,
// because advanceLoads looks at the fill only then.
void LocalAds::setInterstitialFill(bool fill) {
  if (config_.interstitialFill == fill) return;
  config_.interstitialFill = fill;
  eng::Log::info(std::string("ads: interstitial fill ") + (fill ? "on" : "off"));
  if (!fill && interstitialLoad_.state == Slot::Ready) {
    // The loaded ad expires; the request stays open until fill comes back.
    interstitialLoad_.state = Slot::NoFill;
  } else if (fill && interstitialLoad_.state == Slot::NoFill && initialized_) {
    startLoad(interstitialLoad_);
  }
}

void LocalAds::setRewardedAvailable(bool available) {
  if (config_.rewardedAvailable == available) return;
  config_.rewardedAvailable = available;
  eng::Log::info(std::string("ads: rewarded videos ") + (available ? "on" : "off"));
  if (available) {
    maybeLoadRewarded();
    return;
  }
  // Subscribers hear of the loss only if a video was ready. A load cut short had not been
  // announced, and a video already on screen has left its slot idle.
  bool wasReady = rewardedLoad_.state == Slot::Ready;
  rewardedLoad_.state = Slot::Idle;
  if (wasReady)
    queue("rewarded.availability false", [this] {
      if (rewarded_.availabilityChanged) rewarded_.availabilityChanged(false);
    });
}

void LocalAds::setConfig(const LocalAdsConfig& config) {
  // The times are set before the fills, because the two setters may start a load at once and it
  // must take the new loadSeconds. The fills go through the setters, which compare with the old
  // values to act on a change.
  config_.loadSeconds = config.loadSeconds;
  config_.interstitialSeconds = config.interstitialSeconds;
  config_.rewardedSeconds = config.rewardedSeconds;
  config_.failShow = config.failShow;
  config_.bannerFill = config.bannerFill;
  setInterstitialFill(config.interstitialFill);
  setRewardedAvailable(config.rewardedAvailable);
}

bool LocalAds::watchToEnd() {
  if (!shown_ || shown_->kind != FullScreenAd::RewardedVideo) return false;
  // The end comes through advanceShown: a running video finishes as watched at the next frame end,
  // one still opening needs one frame end more, and one set to fail still fails.
  shown_->left = 0;
  return true;
}

bool LocalAds::closeShown() {
  if (!shown_) return false;
  // Only a request, read while the ad is running. One made before the ad has opened is kept until
  // the frame after opening.
  shown_->closeRequested = true;
  return true;
}

bool LocalAds::bannerShown() const { return bannerLoad_.state == Slot::Ready; }

std::optional<FullScreenAd> LocalAds::shownAd() const {
  if (!shown_) return std::nullopt;
  return shown_->kind;
}

float LocalAds::secondsLeft() const { return shown_ ? shown_->left : 0; }

void LocalAds::advanceLoads(float dt) {
  // The && keeps the time from falling unless the slot is loading. The fill is checked when the
  // load ends, not when it was asked for.
  if (bannerLoad_.state == Slot::Loading && (bannerLoad_.left -= dt) <= 0) {
    if (config_.bannerFill) {
      bannerLoad_.state = Slot::Ready;
      if (view_) view_->showBanner(true);
      queue("banner.loaded", [this] {
        if (banner_.loaded) banner_.loaded();
      });
    } else {
      bannerLoad_.state = Slot::NoFill;
      eng::Log::warning("ads: no banner to fill the strip");
      queue(describe("banner.loadFailed", kBannerNoFill), [this] {
        if (banner_.loadFailed) banner_.loadFailed({kBannerNoFill, "No fill"});
      });
    }
  }
  if (interstitialLoad_.state == Slot::Loading && (interstitialLoad_.left -= dt) <= 0) {
    if (config_.interstitialFill) {
      interstitialLoad_.state = Slot::Ready;
      queue("interstitial.ready", [this] {
        if (interstitial_.ready) interstitial_.ready();
      });
    } else {
      interstitialLoad_.state = Slot::NoFill;
      eng::Log::warning("ads: no interstitial to fill the request");
      queue(describe("interstitial.loadFailed", kNoFill), [this] {
        if (interstitial_.loadFailed) interstitial_.loadFailed({kNoFill, "No fill"});
      });
    }
  }
  // Comes before the countdown, so a load started here already counts this frame's time.
  maybeLoadRewarded();
  // No NoFill case is needed: switching videos off resets the slot to idle, so a load that reaches
  // its end had videos switched on.
  if (rewardedLoad_.state == Slot::Loading && (rewardedLoad_.left -= dt) <= 0) {
    rewardedLoad_.state = Slot::Ready;
    queue("rewarded.availability true", [this] {
      if (rewarded_.availabilityChanged) rewarded_.availabilityChanged(true);
    });
  }
}

// Queues the opening notices in the order subscribers receive them. A failing show still reports
// opened, but not showSucceeded or started; its failure follows at the next frame end.
void LocalAds::openShown() {
  Shown& s = *shown_;
  if (view_) view_->openFullScreen(s.kind, s.total);
  if (s.kind == FullScreenAd::Interstitial) {
    queue("interstitial.opened", [this] {
      if (interstitial_.opened) interstitial_.opened();
    });
    if (s.fails) {
      s.phase = Phase::Failing;
      return;
    }
    queue("interstitial.showSucceeded", [this] {
      if (interstitial_.showSucceeded) interstitial_.showSucceeded();
    });
  } else {
    queue("rewarded.opened", [this] {
      if (rewarded_.opened) rewarded_.opened();
    });
    queue("rewarded.availability false", [this] {
      if (rewarded_.availabilityChanged) rewarded_.availabilityChanged(false);
    });
    if (s.fails) {
      s.phase = Phase::Failing;
      return;
    }
    queue("rewarded.started", [this] {
      if (rewarded_.started) rewarded_.started();
    });
  }
  s.phase = Phase::Running;
}

void LocalAds::failShown() {
  // The kind is copied first because the reset destroys the record. With shown_ cleared before the
  // notices go out, a subscriber may ask for another show from its handler.
  FullScreenAd kind = shown_->kind;
  shown_.reset();
  if (view_) view_->closeFullScreen();
  if (kind == FullScreenAd::Interstitial)
    queueInterstitialShowFailed(kShowFailed, "The ad stopped while playing");
  else
    queueRewardedShowFailed(kShowFailed, "The video stopped while playing");
}

// A watched video reports ended, rewarded, closed, in that order; one closed early reports closed
// alone, so no reward is given. For an interstitial, watched makes no difference.
void LocalAds::finishShown(bool watched) {
  FullScreenAd kind = shown_->kind;
  shown_.reset();
  if (view_) view_->closeFullScreen();
  if (kind == FullScreenAd::Interstitial) {
    eng::Log::info("ads: interstitial closed");
    queue("interstitial.closed", [this] {
      if (interstitial_.closed) interstitial_.closed();
    });
    return;
  }
  eng::Log::info(watched ? "ads: rewarded video watched to the end" : "ads: rewarded video closed early");
  if (watched) {
    queue("rewarded.ended", [this] {
      if (rewarded_.ended) rewarded_.ended();
    });
    queue("rewarded.rewarded", [this] {
      if (rewarded_.rewarded) rewarded_.rewarded({kPlacement, kRewardName, kRewardAmount});
    });
  }
  queue("rewarded.closed", [this] {
    if (rewarded_.closed) rewarded_.closed();
  });
}

void LocalAds::advanceShown(float dt) {
  if (!shown_) return;
  Shown& s = *shown_;
  switch (s.phase) {
    case Phase::Opening:
      // The frame the show was asked in opens the screen; the countdown starts with the next.
      openShown();
      break;
    case Phase::Failing:
      failShown();
      return;
    case Phase::Running:
      if (s.closeRequested) {
        // Closing with no time left still counts as watched, as when watchToEnd and closeShown are
        // called in the same frame.
        finishShown(s.left <= 0);
        return;
      }
      // Stops at zero: with 0.1 left and a frame of 0.25, the view is given 0, not -0.15.
      s.left = s.left > dt ? s.left - dt : 0;
      if (view_) view_->setSecondsLeft(s.left);
      if (s.left <= 0) {
        finishShown(true);
        return;
      }
      break;
  }
  // Reached on the opening frame and while the ad goes on; the paths that end the ad have returned
  // by now.
  if (view_) view_->holdInput();
}

void LocalAds::frameEnd(eng::World& world) {
  // A pause also holds back notices already queued; they go out at the first frame end after
  // resuming.
  if (paused_) return;
  // Unscaled time keeps ads moving when the game's time scale is zero.
  float dt = world.time().unscaledDeltaTime;
  // Both steps come before delivery, so what they queue goes out in this same frame end. An
  // interstitial asked for during a frame is opened and reported at that frame's end.
  advanceLoads(dt);
  advanceShown(dt);
  // Notices queued by the subscribers below go out at the next frame end.
  std::vector<Notice> due = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before the
  // subscribers queue into it.
  pending_.clear();
  for (auto& n : due) {
    // Recorded before the call, so a subscriber that reads delivered() finds its own notice there.
    delivered_.push_back(n.name);
    if (delivered_.size() > kDeliveredKept) delivered_.pop_front();
    n.call();
  }
}

LocalAds& installLocalAds(eng::World& world, const std::string& dataDir, std::unique_ptr<AdView> view) {
  auto& s = platform::services(world);
  auto ads = std::make_unique<LocalAds>(LocalAdsConfig::load(dataDir), std::move(view));
  // Taken before the pointer moves into the services; the move changes the owner, not the object's
  // address.
  LocalAds* raw = ads.get();
  // Loads, countdowns and notifications move between frames, never inside a component's step.
  s.addFrameHook([raw, alive = raw->lifetime()](eng::World& w) {
    // The hook can outlast the service, for instance when another one replaces s.ads. The weak
    // pointer has then expired, and raw is not touched.
    if (!alive.expired()) raw->frameEnd(w);
  });
  s.ads = std::move(ads);
  return *raw;
}

}  // namespace services
