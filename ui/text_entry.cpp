/*
 * Runs one typing request at a time: Open() stores it, hides the covers and shows the panel, the
 * keys edit text_, and Save() or Cancel() ends it through close(), which brings the covers back.
 * After an edit, the field and key labels are redrawn from text_ and upper_.
 */
#include "ui/text_entry.h"

#include <cctype>

#include "engine/ui/text.h"

namespace ui {

void TextEntry::Open(Request request) {
  request_ = std::move(request);
  text_ = request_.text.substr(0, longest);
  setText(title, request_.title);
  setText(hint, request_.hint);
  if (hint) hint->color = hintColor;
  for (const auto& cover : covers)
    if (cover && cover->activeSelf()) {
      cover->setActive(false);
      // Only covers that were showing are remembered, so close() doesn't turn on a screen that was
      // already hidden.
      hidden_.push_back(cover);
    }
  if (panel) panel->setActive(true);
  upper_ = text_.empty() || text_.back() == ' ';
  showField();
  showCase();
}

bool TextEntry::isOpen() const { return panel && panel->activeInHierarchy(); }

void TextEntry::Type(char key) {
  if (!isOpen() || text_.size() >= longest) return;
  const bool letter = std::isalpha(static_cast<unsigned char>(key)) != 0;
  if (letter) key = static_cast<char>(upper_ ? std::toupper(key) : std::tolower(key));
  text_ += key;
  // One capital per word: the keys a, b, space, c give "Ab C" from an empty field.
  upper_ = key == ' ';
  showField();
  showCase();
}

void TextEntry::Backspace() {
  if (!isOpen() || text_.empty()) return;
  text_.pop_back();
  upper_ = text_.empty() || text_.back() == ' ';
  showField();
  showCase();
}

void TextEntry::Shift() {
  upper_ = !upper_;
  showCase();
}

void TextEntry::Save() {
  if (!isOpen()) return;
  if (request_.check) {
    if (std::optional<std::string> why = request_.check(text_)) {
      setText(hint, *why);
      if (hint) hint->color = refusalColor;
      return;
    }
  }
  // Moved out before close() clears the request and called after it, so the callback may open the
  // keyboard again.
  auto taken = std::move(request_.taken);
  const std::string text = text_;
  close();
  if (taken) taken(text);
}

void TextEntry::Cancel() { close(); }

void TextEntry::close() {
  request_ = {};
  if (panel) panel->setActive(false);
  for (const auto& cover : hidden_)
    if (cover) cover->setActive(true);
  hidden_.clear();
}

void TextEntry::showField() { setText(field, text_.size() < longest ? text_ + kCaret : text_); }

void TextEntry::showCase() {
  for (const LetterKey& key : letters)
    setText(key.label, std::string(1, static_cast<char>(upper_ ? std::toupper(key.letter) : key.letter)));
}

}  // namespace ui
