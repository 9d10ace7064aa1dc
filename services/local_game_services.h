// Game services on this device. Sign-in is local: it answers at the end of the
// frame it was asked in (through deliverPending, called by a frame hook) and
// can be set to fail, also from <dataDir>/game_services.json {"signInWorks": false}.
// Each leaderboard keeps the player's best score, saved in <dataDir>/leaderboards.json, or
// without a data folder in the store given instead (the web page's storage, one entry a board);
// the game draws the board screen (presentLeaderboardsWith).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "platform/game_services.h"

namespace services {

using platform::BoardEntry;

class LocalGameServices : public platform::GameServices {
 public:
  // The name of the one player on this device, as the boards show it.
  static constexpr const char* kLocalPlayer = "You";

  explicit LocalGameServices(std::string dataDir, std::shared_ptr<eng::PrefsBackend> boardsStore = nullptr);

  void activate() override;
  void initializeDefault() override;
  void setDebugLog(bool on) override { debugLog_ = on; }
  void signIn(std::function<void(bool signedIn)> done) override;
  bool isSignedIn() const override { return signedIn_; }
  // Ignored while signed out, as a real service refuses it; a lower score keeps the best.
  void reportScore(std::string_view boardId, long long score) override;
  // Opens the game's own board screen through the presenter, when one is set.
  void showLeaderboard(std::string_view boardId) override;
  void presentLeaderboardsWith(std::function<void(std::string_view boardId)> presenter) override {
    presenter_ = std::move(presenter);
  }

  // Answers every sign-in asked for since the last call.
  void deliverPending();
  void setSignInWorks(bool works) { signInWorks_ = works; }
  bool signInWorks() const { return signInWorks_; }
  bool hasPendingSignIn() const { return !pending_.empty(); }

  // The best score of a board (0 when none), and the rows a board screen shows.
  long long best(std::string_view boardId) const;
  std::vector<BoardEntry> boardEntries(std::string_view boardId) const override;

  int leaderboardShownCount() const { return shownCount_; }
  const std::string& lastBoardShown() const { return lastShown_; }  // empty: all boards
  int activations() const { return activations_; }
  int defaultInitializations() const { return defaultInits_; }
  bool debugLog() const { return debugLog_; }
  std::string boardsPath() const;
  // Asked before each save of the boards; false (with why) keeps them unsaved, as when another
  // session owns the data folder.
  void setSaveGuard(std::function<bool(std::string* why)> guard) { saveGuard_ = std::move(guard); }

 private:
  void readConfig();
  void loadBoards();
  void saveBoards();
  void loadStoredBoards();
  void storeBoards();
  void debug(const std::string& text) const;

  std::string dataDir_;
  std::shared_ptr<eng::PrefsBackend> boardsStore_;
  std::function<bool(std::string* why)> saveGuard_;
  std::vector<std::function<void(bool)>> pending_;
  std::function<void(std::string_view)> presenter_;
  std::map<std::string, long long, std::less<>> best_;
  std::string lastShown_;
  int shownCount_ = 0;
  int activations_ = 0;
  int defaultInits_ = 0;
  bool signInWorks_ = true;
  bool signedIn_ = false;
  bool debugLog_ = false;
  // False while leaderboards.json holds something unreadable that could not be moved aside:
  // it is then never saved over.
  bool boardsClear_ = true;
};

}  // namespace services
