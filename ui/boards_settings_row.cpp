/*
 * Switches the player's public appearance and deletes their data through the world's boards,
 * repainting the labels with refresh(). The boards answer in callbacks that hold a Ref to the row
 * and test it first, as the row may be gone by then. Deletion takes two calls of DeleteMyData(),
 * with confirming_ remembering the first.
 */
#include "ui/boards_settings_row.h"

#include "engine/ui/text.h"
#include "platform/services.h"
#include "ui/boards_account.h"
#include "ui/boards_ui.h"

namespace ui {

using boards_ui::publicBoards;

void BoardsSettingsRow::onEnable() {
  // Showing the row again forgets a first tap on delete.
  confirming_ = false;
  platform::PublicBoards* boards = publicBoards(world());
  setText(message, boards ? boards->notice() : "");
  refresh();
}

void BoardsSettingsRow::refresh() {
  platform::PublicBoards* boards = publicBoards(world());
  if (row) row->setActive(boards != nullptr);
  if (!boards) return;
  setText(publicLabel,
          boards->appearsPublicly().value_or(false) ? "Public boards: on" : "Public boards: off");
  setText(deleteLabel, confirming_ ? kConfirm : kDelete);
}

void BoardsSettingsRow::TogglePublic() {
  platform::PublicBoards* boards = publicBoards(world());
  if (!boards) return;
  eng::Ref<BoardsSettingsRow> self = this;
  // A choice not yet made counts as off, so the first toggle asks for on.
  boards->setAppearsPublicly(!boards->appearsPublicly().value_or(false), [self](bool saved) {
    if (!self) return;
    setText(self->message, saved ? "" : platform::kBoardsAway);
    self->refresh();
  });
}

void BoardsSettingsRow::DeleteMyData() {
  platform::PublicBoards* boards = publicBoards(world());
  if (!boards) return;
  if (!confirming_) {
    confirming_ = true;
    refresh();
    return;
  }
  // Cleared before the request goes out, so a further tap has to be confirmed again.
  confirming_ = false;
  eng::Ref<BoardsSettingsRow> self = this;
  boards->deleteMyData([self](bool, const std::string& words) {
    if (!self) return;
    setText(self->message, words);
    self->refresh();
  });
  refresh();
}

void BoardsSettingsRow::OpenAccount() {
  if (account) account->Open();
}

}  // namespace ui
