// The game's own leaderboard screen, for game services that have none: tabs for the two boards
// (best round, best score) and, with a boards server, for the spans (all time, today, this week);
// the top 50 a page at a time, the player's rank and the players around them, and the choice to
// appear on the public boards. Without a server, or while it cannot be reached, it shows the
// device's own bests. Opened by the services' showLeaderboard and closed by its button. Sits on an
// object that stays active; the panel it shows is its own child.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "platform/public_boards.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui
namespace ui {

class TextEntry;

class LeaderboardScreen : public eng::ComponentOf<LeaderboardScreen> {
 public:
  struct Board {
    std::string id;          // the game services' board
    std::string publicName;  // the boards server's: "round" or "score"
    eng::Ref<eng::ui::Button> tab;
  };
  struct Span {
    platform::BoardSpan span = platform::BoardSpan::All;
    eng::Ref<eng::ui::Button> tab;
  };
  struct Row {
    eng::Ref<eng::Object> object;
    eng::Ref<eng::ui::Text> rank, name, value;
  };
  static constexpr const char* kNoEntry = "No score yet";
  static constexpr const char* kPlayToSetBest = "Play a run to set your best";
  static constexpr const char* kSignedOut = "Sign in to keep your scores on the boards";
  static constexpr const char* kOffline = "Offline: showing your best";
  static constexpr const char* kLoading = "Loading the boards...";
  static constexpr const char* kEmptyBoard = "No one is on this board yet";
  static constexpr const char* kAskPublic = "Show your name on the public boards?";
  static constexpr int kRowsPerPage = 10;
  static constexpr int kTopRows = 50;

  eng::Ref<eng::Object> panel;
  std::vector<Board> boards;
  std::vector<Span> spans;  // shown with a boards server only
  std::vector<Row> rows;    // a page of the top
  std::vector<Row> around;  // the player among those around them
  eng::Ref<eng::Object> aroundGroup;
  // The device's best, large, when no boards server is configured (the rows are for the server's).
  eng::Ref<eng::Object> localBest;
  eng::Ref<eng::ui::Text> localBestCaption, localBestValue, localBestHint;
  eng::Ref<eng::ui::Text> status;
  eng::Ref<eng::Object> pager;
  eng::Ref<eng::ui::Text> pageText;
  eng::Ref<eng::Object> privacy;  // the choice to appear publicly, with a boards server only
  eng::Ref<eng::ui::Text> privacyText;
  eng::Ref<eng::ui::Button> showMe, hideMe;
  eng::Ref<TextEntry> nameEntry;  // the keyboard the player's name is typed on
  // A screen the boards open over (the settings): hidden while they show, so no tap reaches it.
  eng::Ref<eng::Object> covered;
  // The tabs' colours: the board or span shown, and the others.
  eng::Color selectedTab{0.98f, 0.77f, 0.2f, 1};
  eng::Color otherTab{0.16f, 0.18f, 0.25f, 1};

  void onCreate() override;
  void onDestroy() override;

  // Shows the panel on the board asked (the first when the id is none of them).
  void Open(std::string_view boardId);
  void Close();
  bool isOpen() const;
  void ShowBestRound() { showBoard(0); }
  void ShowBestScore() { showBoard(1); }
  void ShowAllTime() { showSpan(platform::BoardSpan::All); }
  void ShowToday() { showSpan(platform::BoardSpan::Day); }
  void ShowThisWeek() { showSpan(platform::BoardSpan::Week); }
  void NextPage();
  void PreviousPage();
  void ShowMe() { choosePublic(true); }
  void HideMe() { choosePublic(false); }
  void ChangeName();

  std::size_t boardShown() const { return board_; }
  platform::BoardSpan spanShown() const { return span_; }

 private:
  void showBoard(std::size_t index);
  void showSpan(platform::BoardSpan span);
  void refresh();
  void answered(int generation, platform::PublicBoard page);
  void showRows();
  void showLocal();
  void showTabs();
  void showPrivacy();
  void choosePublic(bool on);
  // The status line: what the player's own change came to, else what they should know of their
  // account, else `otherwise`.
  std::string statusWords(const std::string& otherwise) const;

  std::size_t board_ = 0;
  platform::BoardSpan span_ = platform::BoardSpan::All;
  int page_ = 0;
  int generation_ = 0;  // an answer for a board or span no longer shown is dropped
  platform::PublicBoard shown_;
  bool coveredHidden_ = false;
  std::string told_;  // how the player's latest change went, until the screen opens again
};

}  // namespace ui
