// Stands between the game and its game services during a replay and keeps the highest score
// the game reported to each leaderboard: what a run is worth comes from these, never from the client.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/game_services.h"

namespace server {

using Reports = std::map<std::string, long long, std::less<>>;

class ReportRecorder : public platform::GameServices {
 public:
  ReportRecorder(std::unique_ptr<platform::GameServices> inner, Reports& reports)
      : inner_(std::move(inner)), reports_(reports) {}

  void activate() override { inner_->activate(); }
  void initializeDefault() override { inner_->initializeDefault(); }
  void setDebugLog(bool on) override { inner_->setDebugLog(on); }
  void signIn(std::function<void(bool)> done) override { inner_->signIn(std::move(done)); }
  bool isSignedIn() const override { return inner_->isSignedIn(); }
  // A report counts only when the services would take it (the player is signed in).
  void reportScore(std::string_view boardId, long long score) override;
  void showLeaderboard(std::string_view boardId) override { inner_->showLeaderboard(boardId); }
  std::vector<platform::BoardEntry> boardEntries(std::string_view boardId) const override {
    return inner_->boardEntries(boardId);
  }
  void presentLeaderboardsWith(std::function<void(std::string_view)> presenter) override {
    inner_->presentLeaderboardsWith(std::move(presenter));
  }

 private:
  std::unique_ptr<platform::GameServices> inner_;
  Reports& reports_;
};

}  // namespace server
