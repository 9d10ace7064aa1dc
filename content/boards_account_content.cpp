/*
 * Builds the account card, closed, and hands its labels and buttons to a BoardsAccount component.
 * The component sits on an outer group that stays active, while the shade and card sit in an inner
 * group that is switched off and given to the component as its panel.
 */
#include "content/boards_account_content.h"

#include "content/ui_kit.h"
#include "ui/boards_account.h"

using ui::BoardsAccount;

namespace content {

namespace {
constexpr eng::Color kCard{0.08f, 0.09f, 0.13f, 1};
constexpr eng::Color kButton{0.16f, 0.18f, 0.25f, 1};
}  // namespace

BoardsAccount& buildBoardsAccount(eng::World& w, eng::Object& parent) {
  auto& holder = makeGroup(w, "Account", parent);
  auto& account = holder.addComponent<BoardsAccount>();
  // Separate from holder so that hiding the card leaves the component's own object active.
  auto& shown = makeGroup(w, "Card", holder);
  makeShade(w, shown);
  auto& card = makeCard(w, "Panel", shown, {{0, 0}, {920, 1080}}, kCard);
  addCardHeader(w, card, "YOUR ACCOUNT", palette::kHeader, 130);
  eng::Object& panel = card.object();
  makeLabel(w, "NameCaption", panel, {{0, 330}, {860, 50}}, "YOUR NAME ON THE BOARDS", 32, palette::kGold);
  account.name = &makeLabel(w, "Name", panel, {{0, 255}, {860, 80}}, "-", 56, palette::kWhite);
  bindClick(makeButton(w, "ChangeName", panel, {{0, 150}, {440, 100}}, "CHANGE NAME", kButton, 44), account,
            &BoardsAccount::ChangeName, "BoardsAccount.ChangeName");
  makeLabel(w, "DeviceCaption", panel, {{0, 30}, {860, 50}}, "PLAY ON ANOTHER DEVICE", 32, palette::kGold);
  account.code = &makeLabel(w, "Code", panel, {{0, -50}, {860, 90}}, "", 60, palette::kWhite);
  // The two code buttons share a row: 400 wide and centred at -215 and 215, they span -415 to -15
  // and 15 to 415, leaving a gap of 30.
  bindClick(makeButton(w, "ShowCode", panel, {{-215, -160}, {400, 100}}, "SHOW MY CODE", kButton, 40),
            account, &BoardsAccount::ShowCode, "BoardsAccount.ShowCode");
  bindClick(makeButton(w, "UseCode", panel, {{215, -160}, {400, 100}}, "USE A CODE", kButton, 40), account,
            &BoardsAccount::UseCode, "BoardsAccount.UseCode");
  account.message = &makeLabel(w, "Message", panel, {{0, -275}, {860, 90}}, "", 30, palette::kWhite);
  bindClick(makeButton(w, "CloseButton", panel, {{0, -420}, {400, 100}}, "CLOSE", palette::kBlue), account,
            &BoardsAccount::Close, "BoardsAccount.Close");
  // Only the card eases in; the shade behind it is outside this object.
  easeInOnOpen(panel);
  shown.setActive(false);
  account.panel = shown.ref();
  return account;
}

}  // namespace content
