// Game services: sign-in, leaderboards and the leaderboard screen.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One row of a leaderboard.
struct BoardEntry {
  int rank = 0;
  std::string player;
  long long score = 0;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void activate() = 0;
  // Re-initialises with a default configuration (after a failed sign-in).
  virtual void initializeDefault() = 0;
  virtual void setDebugLog(bool on) = 0;
  // Answers later, on the main thread, with whether the user is signed in.
  virtual void signIn(std::function<void(bool signedIn)> done) = 0;
  virtual bool isSignedIn() const = 0;
  virtual void reportScore(std::string_view boardId, long long score) = 0;
  // Opens the leaderboard screen (all boards when boardId is empty).
  virtual void showLeaderboard(std::string_view boardId) = 0;
  // The rows of a board as the player may see them (the player's own among them).
  virtual std::vector<BoardEntry> boardEntries(std::string_view boardId) const = 0;
  // Services without a leaderboard screen of their own have the game draw it: showLeaderboard
  // calls the presenter given here (an empty one takes it back). Others ignore it.
  virtual void presentLeaderboardsWith(std::function<void(std::string_view boardId)> presenter) {
    (void)presenter;
  }
};

}  // namespace platform
