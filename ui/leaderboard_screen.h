// The game's own leaderboard screen, for game services that have none: the
// boards with the player's entry and rank on each, opened by the services'
// showLeaderboard and closed by its button. Sits on an object that stays
// active; the panel it shows is its own child.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}

class LeaderboardScreen : public eng::ComponentOf<LeaderboardScreen> {
 public:
  struct Board {
    std::string id;
    eng::Ref<eng::ui::Text> rank;   // "#1"; "-" without an entry
    eng::Ref<eng::ui::Text> entry;  // the player's name and score, or that there is none yet
  };
  static constexpr const char* kNoEntry = "No score yet";
  static constexpr const char* kSignedOut = "Sign in to keep your scores on the boards";

  eng::Ref<eng::Object> panel;
  std::vector<Board> boards;
  eng::Ref<eng::ui::Text> status;  // shown while signed out
  // A screen the boards open over (the settings): hidden while they show, so no tap reaches it.
  eng::Ref<eng::Object> covered;

  void onCreate() override;
  void onDestroy() override;

  // Fills the boards from the services and shows the panel (every board whatever the id asked).
  void Open(std::string_view boardId);
  void Close();
  bool isOpen() const;

 private:
  bool coveredHidden_ = false;
};
