// The settings' row for the shared boards, shown only with a boards server: whether the player
// appears on the public boards (the same choice the leaderboard screen asks), their account (the
// name they appear under, taking the player to another device), and "Delete my data", which asks
// for a second tap before it deletes the player and all the server keeps of them. Its message line
// says how the latest of these went, or else what the player should know of their account.
#pragma once
#include <string>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}
namespace ui {

class BoardsAccount;

class BoardsSettingsRow : public eng::ComponentOf<BoardsSettingsRow> {
 public:
  static constexpr const char* kDelete = "Delete my data";
  static constexpr const char* kConfirm = "Tap again to delete";

  eng::Ref<eng::Object> row;  // hidden without a boards server
  eng::Ref<eng::ui::Text> publicLabel;
  eng::Ref<eng::ui::Text> deleteLabel;
  eng::Ref<eng::ui::Text> message;
  eng::Ref<BoardsAccount> account;

  void onEnable() override;
  void TogglePublic();
  void DeleteMyData();
  void OpenAccount();

 private:
  void refresh();
  bool confirming_ = false;
};

}  // namespace ui
