#include "content/leaderboard_content.h"

#include "content/ui_kit.h"
#include "run/run_tuning.h"
#include "ui/leaderboard_screen.h"

namespace content {

namespace {

struct BoardLook {
  std::string_view id;
  const char* name;  // the card's object
  const char* title;
  const char* icon;
  eng::Color color;
  float y;
};

constexpr eng::Color kCard{0.16f, 0.18f, 0.25f, 1};
// Opaque: the screen opens over the settings panel.
constexpr eng::Color kOpaquePanel{0.08f, 0.09f, 0.13f, 1};

LeaderboardScreen::Board buildBoard(eng::World& w, eng::Object& panel, const BoardLook& look) {
  auto& card = makePanel(w, look.name, panel, {{0, look.y}, {820, 250}}, kCard);
  eng::Object& o = card.object();
  makeIcon(w, "Icon", o, {{-320, 0}, {130, 130}}, look.icon, look.color);
  makeLabel(w, "Title", o, {{70, 70}, {620, 70}}, look.title, 48, look.color, eng::ui::Alignment::MiddleLeft)
      .font = eng::ui::TextFont::Display;
  LeaderboardScreen::Board board;
  board.id = std::string(look.id);
  board.rank = &makeLabel(w, "Rank", o, {{-130, -40}, {160, 90}}, "-", 72, palette::kWhite,
                          eng::ui::Alignment::MiddleLeft);
  board.rank->font = eng::ui::TextFont::Display;
  board.entry = &makeLabel(w, "Entry", o, {{150, -40}, {400, 90}}, LeaderboardScreen::kNoEntry, 44,
                           palette::kWhite, eng::ui::Alignment::MiddleLeft);
  return board;
}

}  // namespace

void buildLeaderboardScreen(eng::World& w, eng::Object& canvas, eng::Object* covered) {
  // The component stays on an active holder, so it hears the services from the start; it shows
  // and hides the boards under it.
  auto& holder = makeGroup(w, "LeaderboardScreen", canvas);
  auto& screen = holder.addComponent<LeaderboardScreen>();
  auto& shown = makeGroup(w, "Boards", holder);
  makeShade(w, shown);
  auto& panel = makePanel(w, "Panel", shown, {{0, 0}, {920, 1150}}, kOpaquePanel).object();
  makeLabel(w, "Title", panel, {{0, 470}, {860, 110}}, "LEADERBOARDS", 76, palette::kGold).font =
      eng::ui::TextFont::Display;
  const BoardLook looks[] = {
      {run_tuning::kStageBoard, "BestRound", "BEST ROUND", "icon_trophy", palette::kGold, 220},
      {run_tuning::kScoreBoard, "BestScore", "BEST SCORE", "icon_leaderboard", palette::kBlue, -60},
  };
  for (const BoardLook& look : looks) screen.boards.push_back(buildBoard(w, panel, look));
  screen.status = &makeLabel(w, "SignedOut", panel, {{0, -265}, {860, 60}}, LeaderboardScreen::kSignedOut, 36,
                             palette::kWhite);
  bindClick(makeButton(w, "CloseButton", panel, {{0, -440}, {420, 120}}, "CLOSE", palette::kBlue), screen,
            &LeaderboardScreen::Close, "LeaderboardScreen.Close");
  shown.setActive(false);
  screen.panel = shown.ref();
  if (covered) screen.covered = covered->ref();
}

}  // namespace content
