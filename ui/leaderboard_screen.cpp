/*
 * Shows one board over one time span, with a page of its top rows, the rows around the player and
 * their choice about appearing publicly. Opening the screen or changing the board, span, name or
 * choice leads to refresh(), which asks the online boards for the list; answered() then paints it
 * through showRows(). Without a server, or with one out of reach, showLocal() shows the device's
 * best instead. Paging only moves page_ within the list already held in shown_.
 */
#include "ui/leaderboard_screen.h"

#include <algorithm>

#include "core/money_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "ui/boards_ui.h"
#include "ui/name_entry.h"
#include "ui/text_entry.h"

namespace ui {

using boards_ui::publicBoards;

using core::groupDigits;

namespace {

constexpr eng::Color kMine{0.98f, 0.77f, 0.2f, 1};
constexpr eng::Color kOthers{1, 1, 1, 1};

platform::Services* servicesOf(eng::World& w) { return w.findModule<platform::Services>(); }
platform::GameServices* gameServices(eng::World& w) {
  auto* s = servicesOf(w);
  return s ? s->gameServices.get() : nullptr;
}
void paintTab(const eng::Ref<eng::ui::Button>& tab, eng::Color color) {
  if (!tab) return;
  if (auto* image = tab->object().getComponent<eng::ui::Image>()) image->color = color;
}

void fillRow(const LeaderboardScreen::Row& row, int rank, const std::string& name, const std::string& value,
             bool mine) {
  show(row.object, true);
  // A rank of zero or less means none and shows as a dash.
  setText(row.rank, rank > 0 ? "#" + std::to_string(rank) : "-");
  setText(row.name, name);
  setText(row.value, value);
  for (const auto* t : {&row.rank, &row.name, &row.value})
    if (*t) (*t)->color = mine ? kMine : kOthers;
}

}  // namespace

// Registers this screen as the one that presents the leaderboards. The callback tests its Ref, and
// onDestroy() takes it out again.
void LeaderboardScreen::onCreate() {
  if (platform::GameServices* games = gameServices(world())) {
    eng::Ref<LeaderboardScreen> self = this;
    games->presentLeaderboardsWith([self](std::string_view boardId) {
      if (self) self->Open(boardId);
    });
  }
}

void LeaderboardScreen::onDestroy() {
  if (platform::GameServices* games = gameServices(world())) games->presentLeaderboardsWith(nullptr);
}

void LeaderboardScreen::Open(std::string_view boardId) {
  // An id that matches no board leaves the first one chosen.
  board_ = 0;
  for (std::size_t i = 0; i < boards.size(); ++i)
    if (boards[i].id == boardId) board_ = i;
  // Hidden only if it was showing, so Close() never reveals something that was already hidden. A
  // second Open() finds it hidden and leaves coveredHidden_ as it was.
  if (covered && covered->activeSelf()) {
    covered->setActive(false);
    coveredHidden_ = true;
  }
  // Words about a name change last only until the screen is next opened.
  told_.clear();
  show(panel, true);
  refresh();
}

void LeaderboardScreen::Close() {
  // Makes an answer still on its way out of date, so it can't repaint a closed screen.
  ++generation_;
  show(panel, false);
  if (coveredHidden_ && covered) covered->setActive(true);
  coveredHidden_ = false;
}

bool LeaderboardScreen::isOpen() const { return panel && panel->activeInHierarchy(); }

void LeaderboardScreen::showBoard(std::size_t index) {
  if (index >= boards.size()) return;
  board_ = index;
  refresh();
}

void LeaderboardScreen::showSpan(platform::BoardSpan span) {
  span_ = span;
  refresh();
}

void LeaderboardScreen::NextPage() {
  // Rounds up to whole pages: with 10 rows a page, 23 entries give (23 + 9) / 10 = 3. An empty
  // list gives 0, so the page never moves.
  const int pages =
      (static_cast<int>(std::min<std::size_t>(shown_.top.size(), kTopRows)) + kRowsPerPage - 1) /
      kRowsPerPage;
  if (page_ + 1 < pages) ++page_;
  showRows();
}

void LeaderboardScreen::PreviousPage() {
  if (page_ > 0) --page_;
  showRows();
}

void LeaderboardScreen::refresh() {
  // Each load carries its own number. If the player switches tabs twice quickly, only the last
  // request still matches generation_ when it is answered.
  const int generation = ++generation_;
  page_ = 0;
  showTabs();
  showPrivacy();
  platform::PublicBoards* online = publicBoards(world());
  if (!online || boards.empty()) {
    showLocal();
    return;
  }
  // Empties the rows first, so the old board's entries don't stand under the new tab while
  // loading.
  shown_ = {};
  showRows();
  setText(status, kLoading);
  if (status) status->object().setActive(true);
  eng::Ref<LeaderboardScreen> self = this;
  online->load(boards[board_].publicName, span_, [self, generation](platform::PublicBoard page) {
    if (self) self->answered(generation, std::move(page));
  });
}

void LeaderboardScreen::answered(int generation, platform::PublicBoard page) {
  if (generation != generation_) return;
  if (!page.online) {
    showLocal();
    return;
  }
  shown_ = std::move(page);
  showRows();
  platform::PublicBoards* online = publicBoards(world());
  // A refused run is told in place of the player's rank.
  const std::string refusal = online ? online->lastRefusal() : std::string();
  if (!refusal.empty())
    setText(status, statusWords("Your last run was not counted: " + refusal));
  else
    setText(status, statusWords(shown_.myRank        ? "You are #" + std::to_string(*shown_.myRank)
                                : shown_.top.empty() ? std::string(kEmptyBoard)
                                                     : ""));
}

// Picks the status line by priority: the result of a name change, then the boards' own notice,
// then the caller's words.
std::string LeaderboardScreen::statusWords(const std::string& otherwise) const {
  if (!told_.empty()) return told_;
  platform::PublicBoards* online = publicBoards(world());
  std::string notice = online ? online->notice() : std::string();
  return notice.empty() ? otherwise : notice;
}

void LeaderboardScreen::showRows() {
  show(localBest, false);
  const std::size_t shownTop = std::min<std::size_t>(shown_.top.size(), kTopRows);
  // With 10 rows a page and 23 entries, page_ 2 starts at index 20: three rows are filled, the
  // others hidden, and the caption reads 21-23.
  const std::size_t first = static_cast<std::size_t>(page_) * kRowsPerPage;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (first + i < shownTop) {
      const platform::PublicEntry& e = shown_.top[first + i];
      fillRow(rows[i], e.rank, e.pseudonym, groupDigits(e.value), e.mine);
    } else {
      show(rows[i].object, false);
    }
  }
  show(pager, shownTop > static_cast<std::size_t>(kRowsPerPage));
  const std::size_t last = std::min(shownTop, first + kRowsPerPage);
  setText(pageText, shownTop == 0 ? "" : std::to_string(first + 1) + "-" + std::to_string(last));
  for (std::size_t i = 0; i < around.size(); ++i) {
    if (i < shown_.around.size()) {
      const platform::PublicEntry& e = shown_.around[i];
      fillRow(around[i], e.rank, e.pseudonym, groupDigits(e.value), e.mine);
    } else {
      show(around[i].object, false);
    }
  }
  show(aroundGroup, !shown_.around.empty());
}

void LeaderboardScreen::showLocal() {
  shown_ = {};
  // Goes before the lines below, because showRows() hides localBest.
  showRows();
  platform::GameServices* games = gameServices(world());
  const std::vector<platform::BoardEntry> entries = games && board_ < boards.size()
                                                        ? games->boardEntries(boards[board_].id)
                                                        : std::vector<platform::BoardEntry>{};
  const bool withServer = publicBoards(world()) != nullptr;
  // The device's best in large type, with or without a server out of reach.
  show(localBest, true);
  // The caption goes by position, so the round board has to stay first in boards.
  setText(localBestCaption, board_ == 0 ? "YOUR BEST ROUND" : "YOUR BEST SCORE");
  // Takes the first stored entry as the best one.
  setText(localBestValue, entries.empty() ? "-" : groupDigits(entries.front().score));
  setText(localBestHint, entries.empty() ? std::string(kNoEntry) + ". " + kPlayToSetBest : "");
  const bool signedOut = !games || !games->isSignedIn();
  // With neither a server nor a need to sign in there is nothing to say, so the line is hidden.
  if (status) status->object().setActive(withServer || signedOut);
  setText(status, withServer ? statusWords(kOffline) : kSignedOut);
}

void LeaderboardScreen::showTabs() {
  for (std::size_t i = 0; i < boards.size(); ++i)
    paintTab(boards[i].tab, i == board_ ? selectedTab : otherTab);
  const bool withServer = publicBoards(world()) != nullptr;
  for (const Span& s : spans) {
    // Spans apply only to the online list; the device's best has none.
    if (s.tab) s.tab->object().setActive(withServer);
    paintTab(s.tab, s.span == span_ ? selectedTab : otherTab);
  }
}

void LeaderboardScreen::showPrivacy() {
  platform::PublicBoards* online = publicBoards(world());
  show(privacy, online != nullptr);
  if (!online) return;
  // Has three states: with no choice made yet the player is asked, and neither button is
  // highlighted.
  const std::optional<bool> chosen = online->appearsPublicly();
  if (!chosen)
    setText(privacyText, kAskPublic);
  else if (*chosen)
    setText(privacyText, "You appear as " + online->pseudonym());
  else
    setText(privacyText, "Your name stays off the public boards");
  paintTab(showMe, chosen && *chosen ? selectedTab : otherTab);
  paintTab(hideMe, chosen && !*chosen ? selectedTab : otherTab);
}

void LeaderboardScreen::choosePublic(bool on) {
  platform::PublicBoards* online = publicBoards(world());
  if (!online) return;
  eng::Ref<LeaderboardScreen> self = this;
  // Refreshes whether or not the choice was saved, so the buttons show what the boards now hold. A
  // closed screen is left alone, as refresh() would start a load.
  online->setAppearsPublicly(on, [self](bool) {
    if (self && self->isOpen()) self->refresh();
  });
}

void LeaderboardScreen::ChangeName() {
  if (!nameEntry) return;
  eng::Ref<LeaderboardScreen> self = this;
  askForName(world(), *nameEntry, [self](std::string words) {
    if (!self) return;
    // Stored before refresh(), whose status line then shows these words through statusWords().
    self->told_ = std::move(words);
    if (self->isOpen()) self->refresh();
  });
}

}  // namespace ui
