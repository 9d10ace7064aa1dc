// The player's account on the shared boards, opened from the settings: the name they appear
// under (changed on the game's keyboard), and taking the player to another device: a code shown
// here, typed there. Shown only with a boards server. While open it hides the screen it opened
// over. Sits on an object that stays active; the panel is its child.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}
namespace ui {

class TextEntry;

class BoardsAccount : public eng::ComponentOf<BoardsAccount> {
 public:
  static constexpr const char* kCodeTitle = "YOUR CODE";
  static constexpr const char* kCodeHint = "The code your other device shows";

  eng::Ref<eng::Object> panel;
  eng::Ref<eng::ui::Text> name, code, message;
  eng::Ref<TextEntry> entry;
  eng::Ref<eng::Object> covered;  // the settings, hidden while the account shows

  void Open();
  void Close();
  bool isOpen() const;
  void ChangeName();
  void ShowCode();
  void UseCode();

 private:
  void say(std::string_view words);
  void showName();
  bool coveredHidden_ = false;
};

}  // namespace ui
