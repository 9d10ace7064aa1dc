// The bot: plays the game through the headless runner as a person would. It
// watches the blades with a reaction delay and a judging error, taps (or holds)
// when it thinks the hand has time, sometimes taps carelessly, waits for a
// falling blade to pass, answers the revive offer and the payout, watches or
// skips the videos, and between runs looks into the shop (buying what it can),
// the trophy room, the missions, the daily panel and the settings.
//
// Everything it does goes through the runner's queue as script actions, so a
// session can be recorded and replayed like any other run.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "frontends/headless/lib/runner.h"
#include "tools/bot/lib/frame_times.h"

namespace bot {

// What a skill level between 0 (first time) and 1 (expert) means for the hands and eyes.
struct Skill {
  int reactionFrames = 12;    // the state it acts on is this old
  double compensation = 1;    // how much of the reaction delay it allows for when judging a blade
  double timingNoise = 2;     // frames of error in judging when a blade falls (standard deviation)
  int safetyFrames = 12;      // frames it wants before a fall to reach in and back
  double clearance = 1;       // how far above the hand a rising blade must be before it reaches under
  double carelessChance = 0;  // a tap that ignores the blades
  int minTapGap = 10;         // frames between two taps at the fastest
  double holdChance = 0.1;    // in the hold scheme: holds instead of tapping
  double nearMissChance = 0;  // reaches in just before a fall on purpose
  double reviveChance = 0.7;  // takes the revive video
  double doubleChance = 0.5;  // takes the doubled payout video
  double watchChance = 0.9;   // lets a video play to its end
  double browseChance = 0.5;  // looks into a menu screen between runs
};
Skill skillFor(double level);

struct RunResult {
  int steps = 0;              // the highest step reached
  int score = 0;              // the run's score
  long long moneyEarned = 0;  // money the run added to the balance, payout and videos
  bool revived = false;
  bool doubled = false;
  int taps = 0;
  int careless = 0;  // taps that ignored the blades
  int holds = 0;
  int frames = 0;
  bool finished = true;  // false when the run had to be abandoned (stuck)
};

// Sizes the world keeps; a soak checks they stay bounded.
struct Counts {
  std::size_t objects = 0;
  std::size_t routines = 0;
  std::size_t delayedCalls = 0;
  std::size_t listeners = 0;  // callbacks on the shared money values and the consent event
  void takeMax(const Counts& o);
};

struct Options {
  int runs = 10;
  double skill = 0.5;
  std::uint64_t seed = 1;
  std::string dataDir;     // empty: the store in memory
  std::string recordPath;  // a journal of the whole session
  std::optional<std::int64_t>
      clockStartUtcTicks;  // where the simulated wall clock starts (the app's own start)
  bool trace = false;      // a line per screen change and decision worth seeing
  bool sampleMemory = false;
  int maxFramesPerRun = 40 * 60 * 60;  // a run longer than this is abandoned as stuck
  bool declineVideos = false;          // says no to the revive and the doubled payout (short runs)
};

struct Session {
  std::vector<RunResult> runs;
  Counts maxCounts;                  // the largest seen at any frame
  std::vector<Counts> countsAtMenu;  // at the menu after each run
  std::vector<long> rssKb;           // resident memory after each run (when sampled)
  std::vector<long> heapKb;          // bytes the allocator has handed out and not got back, in KiB
  int purchases = 0;
  int wheelSpins = 0;
  int revivesTaken = 0, revivesDeclined = 0;
  int dailyClaims = 0;  // daily rewards claimed
  int daysPassed = 0;   // times the player came back a day later
  int shopVisits = 0, trophyVisits = 0, missionVisits = 0, dailyVisits = 0, settingsVisits = 0;
  int stuck = 0;  // screens it could not leave
  long long frames = 0;
  FrameTimes logicFrames;           // wall time of each runner step (the game's logic, no drawing)
  std::vector<std::string> errors;  // error lines the game logged
};

class Bot {
 public:
  explicit Bot(Options options);
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // Plays every run; false when the session could not start (a journal it cannot write).
  bool play(Session& out, std::string* error);
  headless::Runner& runner() { return *runner_; }

 private:
  struct Seen;

  // One frame: look, decide, queue, step.
  void frame(Session& session);
  Seen look();
  void decidePlay(const Seen& now, const Seen& delayed);
  void decideScreen(const Seen& now, Session& session);
  // The parts of decideScreen, one per screen or moment.
  bool handleAd(const Seen& now);  // true while a full-screen ad covers the game
  void answerRevive(Session& session);
  void answerPayout(eng::World& w);
  void browseShop(eng::World& w, Session& session);
  void browseTrophies(Session& session);
  void readDaily(eng::World& w, Session& session);
  void endRun(const Seen& now, Session& session);
  bool visitNextPlace(eng::World& w, Session& session);  // true when it opened one
  void startRun(const Seen& now);
  void queue(const std::string& verb, std::vector<std::string> args = {});
  void click(const std::string& control);
  bool clickIfShown(const std::string& control);
  void tap();
  void trace(const std::string& line);
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  Counts counts();
  void browse(Session& session);

  Options options_;
  Skill skill_;
  std::mt19937_64 rng_;
  std::unique_ptr<headless::Runner> runner_;
  std::vector<Seen> history_;
  std::map<const void*, float> bladeHeights_;  // each blade's height a frame ago
  int frame_ = 0;
  int lastTap_ = -1000;
  int holdUntil_ = -1;
  int waitUntil_ = 0;  // no screen decision before this frame (a person reading)
  int adSeenAt_ = -1;
  bool adWatch_ = true;
  std::string lastScreen_;
  int screenSince_ = 0;
  // The run being played.
  bool inRun_ = false;
  RunResult run_;
  long long moneyAtStart_ = 0;
  int runStart_ = 0;
  bool answeredRevive_ = false;
  bool answeredPayout_ = false;
  int reviveChoice_ = -1;  // the answer chosen for the offer on screen: 1 yes, 0 no, -1 not yet
  int payoutChoice_ = -1;
  bool browsed_ = false;
  std::vector<std::string> plan_;  // screens to visit between runs
  int shopLooks_ = 0;              // items still to try on in this shop visit
  bool tileChosen_ = false;
  int dailyBefore_ = -1;  // the reward streak when the bot opened the daily panel
  int errorSink_ = 0;
  std::vector<std::string>* errors_ = nullptr;
};

// Resident memory of this process in KiB, from /proc/self/status (0 where there is none).
long residentKb();
// Heap in use in KiB as the C allocator counts it (0 where it cannot tell).
long heapInUseKb();

}  // namespace bot
