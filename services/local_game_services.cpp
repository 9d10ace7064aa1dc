#include "services/local_game_services.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace services {

namespace {
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

LocalGameServices::LocalGameServices(std::string dataDir) : dataDir_(std::move(dataDir)) {
  if (dataDir_.empty()) return;
  std::string config = readAll(dataDir_ + "/game_services.json");
  if (!config.empty()) {
    auto json = eng::Json::parse(config);
    if (json && json->get("signInWorks").isBool())
      signInWorks_ = json->get("signInWorks").asBool();
    else
      eng::Log::error("game services: game_services.json is not valid; sign-in works");
  }
  load();
}

void LocalGameServices::signIn(std::function<void(bool)> done) { pending_.push_back(std::move(done)); }

void LocalGameServices::deliverPending() {
  if (pending_.empty()) return;
  auto answers = std::move(pending_);
  pending_.clear();
  signedIn_ = signInWorks_;
  if (debugLog_ || !signedIn_)
    eng::Log::info(signedIn_ ? "game services: signed in" : "game services: sign-in failed");
  for (auto& done : answers)
    if (done) done(signedIn_);
}

void LocalGameServices::reportScore(std::string_view boardId, long long score) {
  auto it = best_.find(boardId);
  if (it != best_.end() && it->second >= score) return;
  best_[std::string(boardId)] = score;
  save();
}

long long LocalGameServices::best(std::string_view boardId) const {
  auto it = best_.find(boardId);
  return it == best_.end() ? 0 : it->second;
}

void LocalGameServices::showLeaderboard(std::string_view boardId) {
  ++shown_;
  lastShown_ = std::string(boardId);
  eng::Log::info("game services: leaderboard screen " +
                 (lastShown_.empty() ? std::string("(all)") : lastShown_));
}

void LocalGameServices::load() {
  std::string text = readAll(dataDir_ + "/leaderboards.json");
  if (text.empty()) return;
  auto json = eng::Json::parse(text);
  if (!json || !json->isObject()) {
    eng::Log::error("game services: leaderboards.json is damaged; starting empty boards");
    return;
  }
  for (auto& [board, score] : json->members())
    if (score.isNumber()) best_[board] = static_cast<long long>(score.asNumber());
}

void LocalGameServices::save() const {
  if (dataDir_.empty()) return;
  eng::Json json = eng::Json::object();
  for (auto& [board, score] : best_) json.set(board, static_cast<double>(score));
  std::string path = dataDir_ + "/leaderboards.json";
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    eng::Log::error("game services: cannot write " + tmp);
    return;
  }
  std::string text = json.dump(true);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0)
    eng::Log::error("game services: cannot save the boards");
}

}  // namespace services
