// The settings' row for the shared boards, shown only with a boards server: whether the player
// appears on the public boards (the same choice the leaderboard screen asks), and "Delete my data",
// which asks for a second tap before it deletes the player and all the server keeps of them.
#pragma once
#include <string>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}

class BoardsSettingsRow : public eng::ComponentOf<BoardsSettingsRow> {
 public:
  static constexpr const char* kDelete = "Delete my data";
  static constexpr const char* kConfirm = "Tap again to delete";

  eng::Ref<eng::Object> row;  // hidden without a boards server
  eng::Ref<eng::ui::Text> publicLabel;
  eng::Ref<eng::ui::Text> deleteLabel;
  eng::Ref<eng::ui::Text> message;  // what the last deletion said

  void onEnable() override;
  void TogglePublic();
  void DeleteMyData();

 private:
  void refresh();
  bool confirming_ = false;
};
