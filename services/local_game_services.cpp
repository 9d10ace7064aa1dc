/*
 * Plays the part of an online game service for one local player: sign-in requests queue up until
 * deliverPending answers them, and a signed-in player's scores update a map of best scores. That
 * map is loaded in the constructor and written out whole at each new best, either to a JSON file
 * in the data folder or, without a folder, to the given store. With neither, scores live in memory
 * only. Showing a leaderboard just records the request and hands it to the presenter.
 */
#include "services/local_game_services.h"

#include <cmath>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "services/data_files.h"

namespace services {

namespace {
constexpr const char* kOwner = "game services";

// Scores are JSON numbers; anything that is not a whole number in range is refused.
bool toScore(const eng::Json& value, long long& out) {
  if (!value.isNumber()) return false;
  double v = value.asNumber();
  if (!std::isfinite(v) || std::floor(v) != v || std::fabs(v) > 9.007199254740992e15) return false;
  out = static_cast<long long>(v);
  return true;
}
}  // namespace

// The test reads the member dataDir_, not the parameter, which has been moved from by then; this
// relies on dataDir_ being declared before boardsStore_. A data folder wins over a store, so at
// most one of the two is in use.
LocalGameServices::LocalGameServices(std::string dataDir, std::shared_ptr<eng::PrefsBackend> boardsStore)
    : dataDir_(std::move(dataDir)), boardsStore_(dataDir_.empty() ? std::move(boardsStore) : nullptr) {
  if (boardsStore_) loadStoredBoards();
  if (dataDir_.empty()) return;
  readConfig();
  loadBoards();
}

std::string LocalGameServices::boardsPath() const {
  return dataDir_.empty() ? "" : dataDir_ + "/leaderboards.json";
}

void LocalGameServices::readConfig() {
  auto json = readJsonObjectFile(dataDir_ + "/game_services.json", kOwner);
  if (!json) return;
  // A null value leaves the default, true, without a message; a value of another wrong type leaves
  // it too but is logged.
  const eng::Json& works = json->get("signInWorks");
  if (works.isBool())
    signInWorks_ = works.asBool();
  else if (!works.isNull())
    eng::Log::error(
        "game services: \"signInWorks\" in game_services.json is not true or false; sign-in works");
}

void LocalGameServices::debug(const std::string& text) const {
  if (debugLog_) eng::Log::info("game services: " + text);
}

void LocalGameServices::activate() {
  ++activations_;
  debug("activated");
}

void LocalGameServices::initializeDefault() {
  ++defaultInits_;
  debug("initialised with the default configuration");
}

// Only queues the request, so the callback never runs inside the caller's own call.
void LocalGameServices::signIn(std::function<void(bool)> done) { pending_.push_back(std::move(done)); }

void LocalGameServices::deliverPending() {
  if (pending_.empty()) return;
  // A callback may ask again; that request waits for the next frame end.
  auto answers = std::move(pending_);
  pending_.clear();
  // The outcome is taken from the setting at delivery, not at the time of asking, and is set
  // before the callbacks run, so a callback can report a score at once. A later failing sign-in
  // also signs the player out.
  signedIn_ = signInWorks_;
  eng::Log::info(signedIn_ ? std::string("game services: signed in as ") + kLocalPlayer
                           : std::string("game services: sign-in failed"));
  for (auto& done : answers)
    if (done) done(signedIn_);
}

void LocalGameServices::reportScore(std::string_view boardId, long long score) {
  if (!signedIn_) {
    eng::Log::warning("game services: not signed in; score for " + std::string(boardId) + " not reported");
    return;
  }
  auto it = best_.find(boardId);
  // An equal score counts as no improvement and causes no save: with a best of 1200, 1200 returns
  // here and 1300 goes on. A board without an entry takes any first score, even 0 or a negative
  // one.
  if (it != best_.end() && it->second >= score) return;
  best_[std::string(boardId)] = score;
  debug("new best on " + std::string(boardId) + ": " + std::to_string(score));
  saveBoards();
}

long long LocalGameServices::best(std::string_view boardId) const {
  auto it = best_.find(boardId);
  return it == best_.end() ? 0 : it->second;
}

std::vector<BoardEntry> LocalGameServices::boardEntries(std::string_view boardId) const {
  auto it = best_.find(boardId);
  if (it == best_.end()) return {};
  return {BoardEntry{1, kLocalPlayer, it->second}};
}

void LocalGameServices::showLeaderboard(std::string_view boardId) {
  ++shownCount_;
  lastShown_ = std::string(boardId);
  eng::Log::info("game services: leaderboard screen for " +
                 (lastShown_.empty() ? std::string("all boards") : lastShown_));
  if (presenter_) {
    // A copy: presenting may hand the services a new presenter.
    auto present = presenter_;
    present(lastShown_);
  }
}

void LocalGameServices::loadBoards() {
  auto json = readJsonObjectFile(boardsPath(), kOwner);
  if (!json) {
    // No usable JSON was read. Whatever file is there is moved aside before a new one may take its
    // place; if that fails, the flag stays false and saveBoards tries again.
    boardsClear_ = keepAsideIfPresent(boardsPath(), kOwner);
    return;
  }
  for (auto& [board, value] : json->members()) {
    long long score = 0;
    if (toScore(value, score))
      best_[board] = score;
    else
      eng::Log::warning("game services: leaderboard \"" + board + "\" has no valid score; left out");
  }
}

void LocalGameServices::loadStoredBoards() {
  for (auto& [board, value] : boardsStore_->load()) {
    // Scores are kept as decimal texts: a store's integers are 32-bit.
    const std::string* text = std::get_if<std::string>(&value);
    std::string error;
    // A value that is not a text gives a null pointer and so no JSON, ending in the same warning
    // as a text that does not parse.
    auto json = text ? eng::Json::parse(*text, &error) : std::nullopt;
    long long score = 0;
    if (json && toScore(*json, score))
      best_[board] = score;
    else
      eng::Log::warning("game services: leaderboard \"" + board + "\" has no valid score; left out");
  }
}

void LocalGameServices::storeBoards() {
  eng::PrefMap state;
  for (auto& [board, score] : best_) state[board] = std::to_string(score);
  // A refusing store logs it and is asked again at the next best.
  boardsStore_->commit(state);
}

void LocalGameServices::saveBoards() {
  // The store path returns here, so the save guard and the moving aside apply only to the file.
  if (boardsStore_) return storeBoards();
  if (dataDir_.empty()) return;
  // An unset guard allows the save. After a refusal the score stays in best_, and the next save
  // that goes through includes it.
  if (std::string why; saveGuard_ && !saveGuard_(&why)) {
    eng::Log::warning("game services: " + boardsPath() + " is not saved: " + why);
    return;
  }
  // Once the old file is out of the way the flag stays true and the move is not tried again.
  if (!boardsClear_ && !(boardsClear_ = keepAsideIfPresent(boardsPath(), kOwner))) return;
  eng::Json json = eng::Json::object();
  // Map keys are unique, so append adds no board twice.
  for (auto& [board, score] : best_) json.append(board, static_cast<double>(score));
  writeDataFile(boardsPath(), json.dump(true) + "\n", kOwner);
}

}  // namespace services
