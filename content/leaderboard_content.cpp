/*
 * Builds the leaderboard screen's object tree and hands its parts to a LeaderboardScreen
 * component, which holds references to them and receives the button clicks. buildLeaderboardScreen
 * lays out the card, calls one helper per section, then connects the account panel and the
 * on-screen keyboard. Several sections start inactive, and so does the whole panel, so nothing
 * appears until something activates it. Positions are fixed numbers within each parent, so moving
 * or resizing one section means checking its neighbours.
 */
#include "content/leaderboard_content.h"

#include "content/boards_account_content.h"
#include "content/text_entry_content.h"
#include "content/ui_kit.h"
#include "run/run_tuning.h"
#include "ui/boards_account.h"
#include "ui/boards_settings_row.h"
#include "ui/leaderboard_screen.h"
#include "ui/text_entry.h"

using ui::LeaderboardScreen;

namespace content {

namespace {

// Also given to the screen as otherTab, so the tabs are built in their unselected colour.
constexpr eng::Color kCard{0.16f, 0.18f, 0.25f, 1};
constexpr eng::Color kRowCard{0.12f, 0.13f, 0.19f, 1};
// Opaque: the screen opens over the settings panel.
constexpr eng::Color kOpaquePanel{0.08f, 0.09f, 0.13f, 1};
// Distance from one row's centre to the next; the card is 6 shorter, which leaves that much gap
// between rows.
constexpr float kRowStep = 52;
constexpr int kRowFont = 36;
// Five rows run from y 105 down to -103 in the Around group; more rows would come close to the
// privacy buttons below.
constexpr int kAroundRows = 5;

// Makes one hidden row with its rank, name and value labels, and returns the references for the
// caller to store. The page rows and the rows around the player both come from here, so a change
// of width or font affects both lists.
LeaderboardScreen::Row buildRow(eng::World& w, eng::Object& parent, const std::string& name, float y) {
  auto& card = makePanel(w, name, parent, {{0, y}, {860, kRowStep - 6}}, kRowCard);
  // Half the card's height, 23 for a height of 46, which gives the row fully rounded ends.
  card.frame.radius = (kRowStep - 6) / 2;
  eng::Object& o = card.object();
  LeaderboardScreen::Row row;
  row.object = o.ref();
  row.rank = &makeLabel(w, "Rank", o, {{-340, 0}, {150, kRowStep}}, "-", kRowFont, palette::kWhite,
                        eng::ui::Alignment::MiddleLeft);
  row.name = &makeLabel(w, "Name", o, {{-30, 0}, {460, kRowStep}}, "", kRowFont, palette::kWhite,
                        eng::ui::Alignment::MiddleLeft);
  row.value = &makeLabel(w, "Value", o, {{300, 0}, {220, kRowStep}}, "", kRowFont, palette::kWhite,
                         eng::ui::Alignment::MiddleRight);
  o.setActive(false);
  return row;
}

// Makes the board tabs and the time span tabs from two tables. Each entry pairs an id or span with
// the method its click runs, and the screen gets the same id or span with its button, so a new tab
// needs both a table row and a Show method.
void buildTabs(eng::World& w, eng::Object& panel, LeaderboardScreen& screen) {
  struct BoardTab {
    std::string_view id;
    const char* publicName;
    const char* name;
    const char* label;
    float x;
    void (LeaderboardScreen::*show)();
  };
  const BoardTab boards[] = {
      {run::tuning::kStageBoard, "round", "BestRound", "BEST ROUND", -215, &LeaderboardScreen::ShowBestRound},
      {run::tuning::kScoreBoard, "score", "BestScore", "BEST SCORE", 215, &LeaderboardScreen::ShowBestScore},
  };
  for (const BoardTab& b : boards) {
    auto& tab = makeButton(w, b.name, panel, {{b.x, 610}, {420, 96}}, b.label, kCard, 44);
    // The name completes the handler's label: BestRound gives LeaderboardScreen.ShowBestRound, so
    // it has to match the method's name after Show.
    bindClick(tab, screen, b.show, std::string("LeaderboardScreen.Show") + b.name);
    screen.boards.push_back({std::string(b.id), b.publicName, &tab});
  }
  struct SpanTab {
    platform::BoardSpan span;
    const char* name;
    const char* label;
    float x;
    void (LeaderboardScreen::*show)();
  };
  const SpanTab spans[] = {
      {platform::BoardSpan::All, "AllTime", "ALL TIME", -290, &LeaderboardScreen::ShowAllTime},
      {platform::BoardSpan::Day, "Today", "TODAY", 0, &LeaderboardScreen::ShowToday},
      {platform::BoardSpan::Week, "ThisWeek", "THIS WEEK", 290, &LeaderboardScreen::ShowThisWeek},
  };
  for (const SpanTab& s : spans) {
    auto& tab = makeButton(w, s.name, panel, {{s.x, 505}, {270, 78}}, s.label, kCard, 34);
    bindClick(tab, screen, s.show, std::string("LeaderboardScreen.Show") + s.name);
    // The span tabs start hidden, unlike the board tabs above them.
    tab.object().setActive(false);
    screen.spans.push_back({s.span, &tab});
  }
}

// The page buttons and the page text share one group, so the screen can show or hide them together
// through a single reference.
void buildPager(eng::World& w, eng::Object& panel, LeaderboardScreen& screen) {
  auto& pager = makeElement(w, "Pager", panel, {{0, -160}, {860, 70}});
  bindClick(makeButton(w, "PreviousPage", pager, {{-300, 0}, {160, 70}}, "<", kCard, 44), screen,
            &LeaderboardScreen::PreviousPage, "LeaderboardScreen.PreviousPage");
  bindClick(makeButton(w, "NextPage", pager, {{300, 0}, {160, 70}}, ">", kCard, 44), screen,
            &LeaderboardScreen::NextPage, "LeaderboardScreen.NextPage");
  screen.pageText = &makeLabel(w, "Page", pager, {{0, 0}, {360, 70}}, "", 34, palette::kWhite);
  pager.setActive(false);
  screen.pager = pager.ref();
}

void buildAround(eng::World& w, eng::Object& panel, LeaderboardScreen& screen) {
  auto& group = makeElement(w, "Around", panel, {{0, -380}, {860, 330}});
  makeLabel(w, "Title", group, {{0, 155}, {860, 44}}, "AROUND YOU", 32, palette::kGold);
  // Row centres fall by 52 from 105: 105, 53, 1, -51, -103. The first card's top edge is at 128,
  // just under the title's lower edge at 133.
  for (int i = 0; i < kAroundRows; ++i)
    screen.around.push_back(
        buildRow(w, group, "Row" + std::to_string(i), 105 - kRowStep * static_cast<float>(i)));
  group.setActive(false);
  screen.aroundGroup = group.ref();
}

// The question and its three buttons hide as one group. The screen also keeps pointers to the show
// and hide buttons, while the change name button is only bound to its click.
void buildPrivacy(eng::World& w, eng::Object& panel, LeaderboardScreen& screen) {
  auto& privacy = makeElement(w, "Privacy", panel, {{0, -585}, {860, 140}});
  screen.privacyText = &makeLabel(w, "Question", privacy, {{0, 40}, {860, 50}}, LeaderboardScreen::kAskPublic,
                                  32, palette::kWhite);
  auto& showMe = makeButton(w, "ShowMe", privacy, {{-290, -35}, {270, 78}}, "SHOW MY NAME", kCard, 30);
  bindClick(showMe, screen, &LeaderboardScreen::ShowMe, "LeaderboardScreen.ShowMe");
  auto& hideMe = makeButton(w, "HideMe", privacy, {{0, -35}, {270, 78}}, "HIDE MY NAME", kCard, 30);
  bindClick(hideMe, screen, &LeaderboardScreen::HideMe, "LeaderboardScreen.HideMe");
  bindClick(makeButton(w, "ChangeName", privacy, {{290, -35}, {270, 78}}, "CHANGE NAME", kCard, 30), screen,
            &LeaderboardScreen::ChangeName, "LeaderboardScreen.ChangeName");
  screen.showMe = &showMe;
  screen.hideMe = &hideMe;
  privacy.setActive(false);
  screen.privacy = privacy.ref();
}

// The device's best in large type, for the screen without a boards server.
void buildLocalBest(eng::World& w, eng::Object& panel, LeaderboardScreen& screen) {
  // This group lies over the same part of the panel as the Top rows, so showing both at once would
  // overlap them.
  auto& group = makeElement(w, "LocalBest", panel, {{0, 60}, {860, 640}});
  makeIcon(w, "Icon", group, {{0, 200}, {200, 200}}, "icon_trophy", palette::kGold);
  screen.localBestCaption =
      &makeLabel(w, "Caption", group, {{0, 50}, {860, 64}}, "YOUR BEST ROUND", 44, palette::kGold);
  screen.localBestValue = &makeLabel(w, "Value", group, {{0, -70}, {860, 150}}, "-", 120, palette::kWhite);
  screen.localBestHint = &makeLabel(w, "Hint", group, {{0, -200}, {860, 56}}, "", 36, palette::kWhite);
  group.setActive(false);
  screen.localBest = group.ref();
}

}  // namespace

// The covered object may be null; the screen is then built without links to a panel beneath it.
// When given, it should already have its BoardsSettingsRow, since that component is looked up
// once, during this call.
void buildLeaderboardScreen(eng::World& w, eng::Object& canvas, eng::Object* covered) {
  // The component stays on an active holder, so it hears the services from the start; it shows
  // and hides the boards under it.
  auto& holder = makeGroup(w, "LeaderboardScreen", canvas);
  auto& screen = holder.addComponent<LeaderboardScreen>();
  screen.selectedTab = palette::kBlue;
  screen.otherTab = kCard;
  auto& shown = makeGroup(w, "Boards", holder);
  makeShade(w, shown);
  auto& card = makeCard(w, "Panel", shown, {{0, 0}, {920, 1600}}, kOpaquePanel);
  auto& panel = card.object();
  addCardHeader(w, card, "LEADERBOARDS", palette::kHeader, 130);
  buildTabs(w, panel, screen);
  screen.status = &makeLabel(w, "Status", panel, {{0, 430}, {860, 50}}, LeaderboardScreen::kSignedOut, 32,
                             palette::kWhite);
  auto& top = makeElement(w, "Top", panel, {{0, 136}, {860, kRowStep * LeaderboardScreen::kRowsPerPage}});
  // The first centre, 234, is 4.5 steps of 52, which centres exactly ten rows in the group. A
  // different kRowsPerPage changes the group's height but not this start, so the two must be
  // changed together.
  for (int i = 0; i < LeaderboardScreen::kRowsPerPage; ++i)
    screen.rows.push_back(
        buildRow(w, top, "Row" + std::to_string(i), 234 - kRowStep * static_cast<float>(i)));
  buildLocalBest(w, panel, screen);
  buildPager(w, panel, screen);
  buildAround(w, panel, screen);
  buildPrivacy(w, panel, screen);
  bindClick(makeButton(w, "CloseButton", panel, {{0, -725}, {400, 100}}, "CLOSE", palette::kBlue), screen,
            &LeaderboardScreen::Close, "LeaderboardScreen.Close");
  // Only the inner group is switched off, and it is the one the screen holds as its panel; the
  // holder with the component stays active.
  shown.setActive(false);
  screen.panel = shown.ref();
  if (covered) screen.covered = covered->ref();
  // The account, opened from the settings' boards row; the keyboard over it, the boards and the
  // settings, from each of which the player types.
  ui::BoardsAccount& account = buildBoardsAccount(w, holder);
  ui::TextEntry& keyboard = buildTextEntry(w, holder);
  // One keyboard serves both the leaderboard and the account, so this limit applies to names typed
  // from either.
  keyboard.longest = platform::kPseudonymLongest;
  // Reads account.panel, so the account has to be built before this line.
  keyboard.covers = {shown.ref(), account.panel};
  screen.nameEntry = &keyboard;
  account.entry = &keyboard;
  if (covered) {
    account.covered = covered->ref();
    keyboard.covers.push_back(covered->ref());
    // Not every covered panel has the boards row; without it the account is still built but gets
    // no link from the settings.
    if (auto* row = covered->getComponent<ui::BoardsSettingsRow>()) row->account = &account;
  }
}

}  // namespace content
