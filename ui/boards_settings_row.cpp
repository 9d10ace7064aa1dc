#include "ui/boards_settings_row.h"

#include "engine/ui/text.h"
#include "platform/services.h"
#include "ui/name_entry.h"
#include "ui/text_entry.h"

namespace {
platform::PublicBoards* publicBoards(eng::World& w) {
  auto* s = w.findModule<platform::Services>();
  return s ? s->publicBoards.get() : nullptr;
}
}  // namespace

void BoardsSettingsRow::onEnable() {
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
  confirming_ = false;
  eng::Ref<BoardsSettingsRow> self = this;
  boards->deleteMyData([self](bool, const std::string& words) {
    if (!self) return;
    setText(self->message, words);
    self->refresh();
  });
  refresh();
}

void BoardsSettingsRow::ChangeName() {
  if (!nameEntry || !publicBoards(world())) return;
  eng::Ref<BoardsSettingsRow> self = this;
  askForName(world(), *nameEntry, [self](const std::string& words) {
    if (!self) return;
    setText(self->message, words);
  });
}
