// The game's own keyboard, for the few texts a player types (their name on the boards): keys
// that are controls like any other, so typing works alike with a finger, a mouse and a script on
// every front end. The field shows what is typed; SAVE asks the opener's check and either shows
// its words and stays, or closes and hands the text over; CANCEL closes. Letters start upper case
// at the start of a word; SHIFT turns the next letter's case. While open it hides the screens it
// covers, so a tap never reaches them. Sits on an object that stays active; the panel is its child.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}

namespace ui {

class TextEntry : public eng::ComponentOf<TextEntry> {
 public:
  struct Request {
    std::string title;
    std::string text;  // what the field starts with
    std::string hint;
    // Words saying why the text cannot be taken, or nothing when it can.
    std::function<std::optional<std::string>(const std::string&)> check;
    std::function<void(std::string)> taken;
  };
  struct LetterKey {
    char letter = 'a';  // lower case
    eng::Ref<eng::ui::Text> label;
  };
  static constexpr char kCaret = '|';

  eng::Ref<eng::Object> panel;
  eng::Ref<eng::ui::Text> title, field, hint;
  std::vector<LetterKey> letters;
  std::vector<eng::Ref<eng::Object>> covers;  // screens hidden while the keyboard shows
  std::size_t longest = 16;
  eng::Color hintColor{1, 1, 1, 1};
  eng::Color refusalColor{0.9f, 0.27f, 0.27f, 1};

  void Open(Request request);
  bool isOpen() const;
  const std::string& typed() const { return text_; }
  // Types a letter (in the case shown), a digit, a space, '-' or '_'.
  void Type(char key);
  void Backspace();
  void Shift();
  void Save();
  void Cancel();

 private:
  void close();
  void showField();
  void showCase();

  Request request_;
  std::string text_;
  bool upper_ = true;
  std::vector<eng::Ref<eng::Object>> hidden_;
};

}  // namespace ui
