#include "tools/bot/lib/bot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>

#include "content/hazards_content.h"
#include "content/state_probes.h"
#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "run/game_controller.h"
#include "services/ad_view.h"
#include "services/local_ads.h"
#include "shop/shop_manager.h"

namespace bot {

namespace {

constexpr int kNever = 1 << 20;
// Where a thumb taps and holds: the middle of the screen, below the guillotine, away from every control.
const char* const kTapX = "540";
const char* const kTapY = "700";
constexpr int kFramesPerSecond = 60;
// A screen the bot cannot leave in this long (outside a run's play) counts as stuck.
constexpr int kStuckFrames = 30 * kFramesPerSecond;
// The blade's height where it meets the hand (its centre, in the blade root's space).
constexpr float kStrikeHeight = content::hazard_layout::kStrikeY + 0.85f;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Frames until the blade next starts to fall, counted from the coming frame; kNever when it is stopped.
int framesToFall(const hazards::BladeController& b) {
  if (!b.bladeActive || b._defaultPeriods.empty()) return kNever;
  const auto& entries = b._defaultPeriods;
  int t = b._period - 1;
  std::size_t i = static_cast<std::size_t>(b._periodCounter + 1) % entries.size();
  for (std::size_t guard = 0; guard <= entries.size(); ++guard) {
    if (entries[i] >= 1) return std::max(t, 0);
    t += std::max(-entries[i], 1);
    i = (i + 1) % entries.size();
  }
  return kNever;
}

bool clickable(eng::World& world, const std::string& control) {
  eng::ui::Button* b = eng::ui::findButton(world, control);
  return b && b->acceptsPress();
}

}  // namespace

Skill skillFor(double level) {
  const double s = std::clamp(level, 0.0, 1.0);
  Skill k;
  k.reactionFrames = static_cast<int>(std::lround(lerp(24, 8, s)));  // 0.4 s down to 0.13 s
  k.compensation = lerp(0.3, 1.0, s);
  k.timingNoise = lerp(6, 1, s);
  k.safetyFrames = static_cast<int>(std::lround(lerp(9, 12, s)));
  k.clearance = lerp(3.5, 0.8, s);
  k.carelessChance = lerp(0.12, 0.004, s);
  k.minTapGap = static_cast<int>(std::lround(lerp(16, 8, s)));
  k.holdChance = lerp(0.25, 0.08, s);
  k.nearMissChance = lerp(0.0, 0.3, s);
  k.reviveChance = lerp(0.8, 0.6, s);
  k.doubleChance = 0.5;
  k.watchChance = 0.9;
  k.browseChance = 0.5;
  return k;
}

void Counts::takeMax(const Counts& o) {
  objects = std::max(objects, o.objects);
  routines = std::max(routines, o.routines);
  delayedCalls = std::max(delayedCalls, o.delayedCalls);
  listeners = std::max(listeners, o.listeners);
}

long heapInUseKb() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  return static_cast<long>(mallinfo2().uordblks / 1024);
#else
  return 0;
#endif
}

long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

struct Bot::Seen {
  int frame = 0;
  std::string screen;
  bool inPlay = false;   // the hand can reach the guillotine
  int soonest = kNever;  // frames until the next fall, from this frame
  bool falling = false;  // a blade is on its way down or still too low to reach under
  bool stopped = false;  // a blade is held after a strike: its timing cannot be judged
  bool handBack = false;
  bool holdScheme = false;
  bool dead = false;
  int step = 0;
  int score = 0;
  long long money = 0;
  std::optional<services::FullScreenAd> ad;
};

Bot::Bot(Options options)
    : options_(std::move(options)), skill_(skillFor(options_.skill)), rng_(options_.seed) {
  headless::Options ho;
  ho.dataDir = options_.dataDir;
  ho.seed = options_.seed;
  ho.nowUtcTicks = options_.clockStartUtcTicks;
  ho.quiet = true;
  ho.frames = 0;
  runner_ = std::make_unique<headless::Runner>(ho);
}

Bot::~Bot() {
  if (errorSink_) eng::Log::removeSink(errorSink_);
}

Counts Bot::counts() {
  eng::World& w = runner_->app().world();
  Counts c;
  c.objects = w.objectCount();
  c.routines = w.routines().count();
  c.delayedCalls = w.delayedCalls().count();
  c.listeners += core::gameSession(w).wallet.watcherCount();
  c.listeners += UPM::ZentropeStarterKit::ZentropeSdkManager::onGdprConsent.listenerCount();
  return c;
}

Bot::Seen Bot::look() {
  eng::World& w = runner_->app().world();
  Seen s;
  s.frame = frame_;
  s.screen = content::screenName(w);
  if (auto* ads = dynamic_cast<services::LocalAds*>(platform::services(w).ads.get())) s.ad = ads->shownAd();
  run::GameController* gc = run::findGameController(w);
  if (!gc) return s;
  s.step = gc->roundStep();
  s.score = gc->score();
  s.dead = gc->runState().isDead;
  s.holdScheme = gc->isHoldToGrab();
  s.money = core::gameSession(w).wallet.balance();
  s.handBack =
      !gc->runState().grabProcessStarted && !gc->runState().grabbed && gc->object().localPosition().z < -6.5f;
  s.inPlay = gc->runState().isPlaying && !gc->runState().isDead && !gc->runState().isStun && gc->guillotine &&
             !gc->guillotine->hide;
  // Heights of this frame's blades only: a step's blades go with its guillotine.
  std::map<const void*, float> heights;
  if (gc->guillotine) {
    for (auto& b : gc->guillotine->blades) {
      if (!b) continue;
      const int t = framesToFall(*b);
      if (t == kNever && !b->exploded) s.stopped = true;
      s.soonest = std::min(s.soonest, t);
      // What the eye sees: a blade coming down, or one not yet back above the hand.
      const float y = b->object().localPosition().y;
      const auto last = bladeHeights_.find(b.get());
      const bool descending = last != bladeHeights_.end() && y < last->second - 0.01f;
      heights[b.get()] = y;
      s.falling |= descending || y < kStrikeHeight + skill_.clearance;
    }
  }
  bladeHeights_ = std::move(heights);
  return s;
}

void Bot::trace(const std::string& line) {
  if (options_.trace) std::printf("%7d  %s\n", frame_, line.c_str());
}

void Bot::queue(const std::string& verb, std::vector<std::string> args) {
  std::string error;
  if (!runner_->queue({0, 0, verb, std::move(args)}, &error)) trace("cannot queue " + verb + ": " + error);
}

void Bot::click(const std::string& control) {
  trace("click " + control);
  queue("click", {control});
  waitUntil_ = frame_ + uniform(20, 60);  // a person takes a moment before the next control
}

bool Bot::clickIfShown(const std::string& control) {
  if (!clickable(runner_->app().world(), control)) return false;
  click(control);
  return true;
}

void Bot::tap() {
  queue("tap", {kTapX, kTapY});
  lastTap_ = frame_;
  ++run_.taps;
}

void Bot::decidePlay(const Seen& now, const Seen& seen) {
  // A hold ends when planned, or early when the player sees a blade coming.
  if (holdUntil_ >= 0) {
    const int judged =
        seen.soonest - static_cast<int>(std::lround(skill_.compensation * skill_.reactionFrames));
    if (frame_ >= holdUntil_ || !now.inPlay || seen.falling || judged < skill_.safetyFrames) {
      queue("release", {kTapX, kTapY});
      holdUntil_ = -1;
      lastTap_ = frame_;
    }
    return;
  }
  if (!now.inPlay || frame_ - lastTap_ < skill_.minTapGap) return;
  // Nobody taps on the very first frame they could: a rhythm with some slack.
  if (!chance(0.35)) return;
  if (!seen.handBack) return;  // the hand is still out
  const double judged = seen.soonest - skill_.compensation * skill_.reactionFrames +
                        std::normal_distribution<double>(0, skill_.timingNoise)(rng_);
  if (!seen.falling && judged >= skill_.safetyFrames) {
    if (now.holdScheme && chance(skill_.holdChance)) {
      queue("hold", {kTapX, kTapY});
      holdUntil_ = frame_ + uniform(20, 50);
      ++run_.holds;
      return;
    }
    tap();
    return;
  }
  if (!seen.falling && judged >= 4 && judged <= 6 && chance(skill_.nearMissChance)) {
    tap();  // greed: the bill comes out as the blade goes down, for the near-miss pay
    return;
  }
  // Impatience: now and then a tap while a blade is coming or still down.
  if (chance(skill_.carelessChance / 10)) {
    ++run_.careless;
    tap();
  }
}

void Bot::browse(Session& session) {
  // Between runs a person sometimes looks around before playing again.
  plan_.clear();
  if (chance(skill_.browseChance)) plan_.push_back("shop");
  if (chance(skill_.browseChance * 0.5)) plan_.push_back("trophies");
  if (chance(skill_.browseChance * 0.4)) plan_.push_back("missions");
  if (chance(skill_.browseChance * 0.4)) plan_.push_back("daily");
  if (chance(skill_.browseChance * 0.2)) plan_.push_back("settings");
  std::shuffle(plan_.begin(), plan_.end(), rng_);
  // Sometimes the player puts the phone away and comes back the next day.
  if (chance(0.15)) {
    queue("clock", {"+" + std::to_string(uniform(20 * 3600, 30 * 3600))});
    ++session.daysPassed;
  }
}

bool Bot::handleAd(const Seen& now) {
  // A full-screen ad covers everything: watch it, or close it.
  if (!now.ad) {
    adSeenAt_ = -1;
    return false;
  }
  if (adSeenAt_ < 0) {
    adSeenAt_ = frame_;
    adWatch_ = *now.ad == services::FullScreenAd::RewardedVideo && chance(skill_.watchChance);
    trace(std::string(*now.ad == services::FullScreenAd::RewardedVideo ? "rewarded video" : "interstitial") +
          (adWatch_ ? ", watching" : ", closing"));
  } else if (frame_ - adSeenAt_ >= 45) {
    queue("ads", {adWatch_ ? "watch" : "close"});
    adSeenAt_ = frame_;  // asks again later if the ad is still there
  }
  return true;
}

void Bot::answerRevive(Session& session) {
  // Decided once per offer; the skip control may only show after a moment.
  if (answeredRevive_) return;
  if (reviveChoice_ < 0) reviveChoice_ = !options_.declineVideos && chance(skill_.reviveChance) ? 1 : 0;
  if (clickIfShown(reviveChoice_ ? "ReviveButton" : "NoThanksButton")) {
    answeredRevive_ = true;
    run_.revived = run_.revived || reviveChoice_ == 1;
    ++(reviveChoice_ ? session.revivesTaken : session.revivesDeclined);
  }
}

void Bot::answerPayout(eng::World& w) {
  if (answeredPayout_) return;
  if (payoutChoice_ < 0) payoutChoice_ = !options_.declineVideos && chance(skill_.doubleChance) ? 1 : 0;
  // A run that earned nothing has nothing to double: once the screen has settled without the
  // offer, the player collects.
  if (payoutChoice_ == 1 && frame_ - screenSince_ > 3 * kFramesPerSecond && !clickable(w, "claimDouble"))
    payoutChoice_ = 0;
  if (clickIfShown(payoutChoice_ ? "claimDouble" : "CollectButton")) {
    answeredPayout_ = true;
    run_.doubled = payoutChoice_ == 1;
  }
}

void Bot::browseShop(eng::World& w, Session& session) {
  // Tries a few items on; buys one when the money covers it; sometimes turns the page; leaves.
  auto* shop = w.findComponent<shop::ShopManager>();
  const bool canBuy = shop && shop->buyText && shop->buyText->text == shop::ShopManager::kBuyText;
  if (tileChosen_ && canBuy && chance(0.6) && clickIfShown("BuyButton")) {
    ++session.purchases;
    trace("bought");
    tileChosen_ = false;
    return;
  }
  if (shopLooks_ > 0) {
    --shopLooks_;
    tileChosen_ = clickIfShown("TileButtons/ShopTile" + std::to_string(uniform(0, 7)));
    return;
  }
  if (chance(0.3) && clickIfShown("NextShopButton")) {
    shopLooks_ = uniform(0, 2);
    return;
  }
  clickIfShown("BackButton");
}

void Bot::browseTrophies(Session& session) {
  if (chance(0.3) && clickIfShown("TileButtons/Tile" + std::to_string(uniform(0, 5)))) return;
  // The fortune wheel, when the money covers a spin.
  if (chance(0.3) && clickIfShown("SpinWheelButton")) {
    ++session.wheelSpins;
    return;
  }
  if (!clickIfShown("BackButton")) clickIfShown("CloseButton");
}

void Bot::readDaily(eng::World& w, Session& session) {
  // Opening the panel claims the day's reward when one is due; the player reads the calendar and closes it.
  if (dailyBefore_ >= 0 && core::keys::unlockedDay.read(w.prefs()) > dailyBefore_) ++session.dailyClaims;
  dailyBefore_ = -1;
  clickIfShown("CloseButton");
}

void Bot::endRun(const Seen& now, Session& session) {
  inRun_ = false;
  run_.frames = frame_ - runStart_;
  run_.moneyEarned = now.money - moneyAtStart_;
  session.runs.push_back(run_);
  session.countsAtMenu.push_back(counts());
  if (options_.sampleMemory) {
    session.rssKb.push_back(residentKb());
    session.heapKb.push_back(heapInUseKb());
  }
  trace("run " + std::to_string(session.runs.size()) + ": step " + std::to_string(run_.steps) + ", score " +
        std::to_string(run_.score) + ", money " + std::to_string(run_.moneyEarned));
  browse(session);
}

bool Bot::visitNextPlace(eng::World& w, Session& session) {
  while (!plan_.empty()) {
    const std::string next = plan_.front();
    plan_.erase(plan_.begin());
    if (next == "shop" && clickIfShown("ShopButton")) return true;
    if (next == "trophies" && clickIfShown("TrophiesButton")) return true;
    if (next == "settings" && clickIfShown("SettingsButton")) return true;
    if (next == "missions" && clickIfShown("MissionsButton")) return true;
    if (next == "daily" && clickable(w, "DailyButton")) {
      dailyBefore_ = core::keys::unlockedDay.read(w.prefs());
      click("DailyButton");
      ++session.dailyVisits;
      return true;
    }
  }
  return false;
}

void Bot::startRun(const Seen& now) {
  if (!clickIfShown("PlayButton")) return;
  inRun_ = true;
  run_ = RunResult{};
  moneyAtStart_ = now.money;
  runStart_ = frame_;
  answeredRevive_ = answeredPayout_ = false;
  reviveChoice_ = payoutChoice_ = -1;
}

void Bot::decideScreen(const Seen& now, Session& session) {
  eng::World& w = runner_->app().world();
  if (handleAd(now) || frame_ < waitUntil_) return;

  const std::string& screen = now.screen;
  if (screen == "revive") return answerRevive(session);
  if (screen == "gameover") return answerPayout(w);
  if (screen == "bossreward") {
    if (!clickIfShown("ContinueButton")) clickIfShown("CloseButton");
    return;
  }
  if (screen == "play") return;
  if (screen == "rateus") {
    // The prompt is read first; "Later" more often than "No, thanks".
    if (frame_ - screenSince_ > kFramesPerSecond) clickIfShown(chance(0.7) ? "LaterButton" : "DeclineButton");
    return;
  }
  if (screen == "shop") return browseShop(w, session);
  if (screen == "trophies") return browseTrophies(session);
  if (screen == "settings") {
    if (!clickIfShown("BackButton")) clickIfShown("CloseButton");
    return;
  }
  if (screen == "missions") {
    // New missions for a video, now and then; otherwise the panel is read and closed.
    if (chance(0.2) && clickIfShown("NewMissionsButton")) return;
    if (!clickIfShown("CloseButton")) clickIfShown("BackButton");
    return;
  }
  if (screen == "dailyrewards") return readDaily(w, session);
  if (screen != "menu") {
    // A panel the bot does not know (a daily reward, a prompt): a person looks for its way out.
    for (const char* out : {"CloseButton", "BackButton", "ContinueButton"})
      if (clickIfShown(out)) return;
    return;
  }

  // The menu: the end of a run, the places to look into, or the next run.
  if (inRun_) endRun(now, session);
  if (visitNextPlace(w, session)) return;
  if (static_cast<int>(session.runs.size()) >= options_.runs) return;
  startRun(now);
}

void Bot::frame(Session& session) {
  const Seen now = look();
  history_.push_back(now);
  const std::size_t keep = static_cast<std::size_t>(skill_.reactionFrames) + 1;
  if (history_.size() > keep)
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(keep));
  const Seen& seen = history_.front();  // what the eyes have passed on by now

  if (now.screen != lastScreen_) {
    trace("screen " + now.screen);
    lastScreen_ = now.screen;
    screenSince_ = frame_;
    if (now.screen == "shop") {
      ++session.shopVisits;
      shopLooks_ = uniform(1, 4);
      tileChosen_ = false;
    }
    if (now.screen == "trophies") ++session.trophyVisits;
    if (now.screen == "settings") ++session.settingsVisits;
    if (now.screen == "missions") ++session.missionVisits;
  }
  if (inRun_) {
    run_.steps = std::max(run_.steps, now.step);
    run_.score = std::max(run_.score, now.score);
  }
  if (now.screen == "play" && !now.ad) {
    decidePlay(now, seen);
  } else {
    if (holdUntil_ >= 0) {
      queue("release", {kTapX, kTapY});
      holdUntil_ = -1;
    }
    decideScreen(now, session);
  }
  // Nobody waits half a minute on a screen that is not the game: try every way out.
  if (now.screen != "play" && now.screen != "menu" && frame_ - screenSince_ > kStuckFrames) {
    ++session.stuck;
    trace("stuck on " + now.screen);
    screenSince_ = frame_;
    for (const char* out : {"BackButton", "CloseButton", "ContinueButton", "CollectButton", "NoThanksButton"})
      if (clickIfShown(out)) break;
  }
  if (inRun_ && frame_ - runStart_ > options_.maxFramesPerRun) {
    trace("run abandoned");
    run_.finished = false;
    ++session.stuck;
    inRun_ = false;
    session.runs.push_back(run_);
  }

  const auto before = std::chrono::steady_clock::now();
  runner_->step();
  session.logicFrames.add(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
  ++frame_;
  session.maxCounts.takeMax(counts());
}

bool Bot::play(Session& out, std::string* error) {
  out = Session{};
  if (!options_.recordPath.empty() && !runner_->record(options_.recordPath, error)) return false;
  errors_ = &out.errors;
  errorSink_ = eng::Log::addSink([this](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Error && errors_ && errors_->size() < 100) errors_->emplace_back(text);
  });
  // Until the runs are done and the bot is back at the menu, with an end for a session gone wrong.
  const long long limit = static_cast<long long>(options_.runs + 1) * (options_.maxFramesPerRun + 60 * 60);
  while (static_cast<int>(out.runs.size()) < options_.runs && frame_ < limit) frame(out);
  // A few frames more, so the store holds the last payout and the menu has settled.
  for (int i = 0; i < 30; ++i) frame(out);
  out.frames = frame_;
  runner_->finishRecording();
  eng::Log::removeSink(errorSink_);
  errorSink_ = 0;
  errors_ = nullptr;
  return true;
}

}  // namespace bot
