#include "ui/leaderboard_screen.h"

#include "core/money_text.h"
#include "engine/ui/text.h"
#include "platform/services.h"

namespace {
platform::GameServices* gameServices(eng::World& w) {
  auto* s = w.findModule<platform::Services>();
  return s ? s->gameServices.get() : nullptr;
}
void setText(const eng::Ref<eng::ui::Text>& t, std::string text) {
  if (t) t->text = std::move(text);
}
}  // namespace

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

void LeaderboardScreen::Open(std::string_view) {
  platform::GameServices* games = gameServices(world());
  for (const Board& board : boards) {
    const std::vector<platform::BoardEntry> rows =
        games ? games->boardEntries(board.id) : std::vector<platform::BoardEntry>{};
    const platform::BoardEntry* mine = rows.empty() ? nullptr : &rows.front();
    setText(board.rank, mine ? "#" + std::to_string(mine->rank) : "-");
    setText(board.entry, mine ? mine->player + "   " + groupDigits(mine->score) : kNoEntry);
  }
  if (status) status->object().setActive(!games || !games->isSignedIn());
  setText(status, kSignedOut);
  if (covered && covered->activeSelf()) {
    covered->setActive(false);
    coveredHidden_ = true;
  }
  if (panel) panel->setActive(true);
}

void LeaderboardScreen::Close() {
  if (panel) panel->setActive(false);
  if (coveredHidden_ && covered) covered->setActive(true);
  coveredHidden_ = false;
}

bool LeaderboardScreen::isOpen() const { return panel && panel->activeInHierarchy(); }
