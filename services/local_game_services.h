// Game services on this device: a local sign-in that answers at the next
// frame end (configurable to fail), and best scores per leaderboard kept in
// the data folder.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace services {

class LocalGameServices : public platform::GameServices {
 public:
  explicit LocalGameServices(std::string dataDir);
  void activate() override { ++activations_; }
  void initializeDefault() override { ++defaultInits_; }
  void setDebugLog(bool on) override { debugLog_ = on; }
  void signIn(std::function<void(bool)> done) override;
  bool isSignedIn() const override { return signedIn_; }
  void reportScore(std::string_view boardId, long long score) override;
  void showLeaderboard(std::string_view boardId) override;

  // Answers sign-ins asked for since the last call (the frame hook calls this).
  void deliverPending();
  void setSignInWorks(bool works) { signInWorks_ = works; }
  long long best(std::string_view boardId) const;
  int leaderboardShownCount() const { return shown_; }
  const std::string& lastBoardShown() const { return lastShown_; }
  int activations() const { return activations_; }

 private:
  void load();
  void save() const;

  std::string dataDir_;
  std::vector<std::function<void(bool)>> pending_;
  std::map<std::string, long long, std::less<>> best_;
  std::string lastShown_;
  int shown_ = 0;
  int activations_ = 0;
  int defaultInits_ = 0;
  bool signInWorks_ = true;
  bool signedIn_ = false;
  bool debugLog_ = false;
};

}  // namespace services
