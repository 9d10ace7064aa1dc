/*
 * Runs the account panel of the public boards: it shows the player's name, changes it, and hands
 * out or accepts a transfer code. Replies end up in the message line through say, and showName
 * rereads the pseudonym after anything that may have changed it. The callbacks hold a Ref to this
 * component and test it first, since it may be gone when a reply arrives.
 */
#include "ui/boards_account.h"

#include "engine/ui/text.h"
#include "platform/services.h"
#include "ui/boards_ui.h"
#include "ui/name_entry.h"
#include "ui/text_entry.h"

namespace ui {

using boards_ui::publicBoards;

void BoardsAccount::Open() {
  if (!publicBoards(world())) return;
  // Remembers that it was this panel that hid the covered object, so Close does not reveal
  // something that was already hidden.
  if (covered && covered->activeSelf()) {
    covered->setActive(false);
    coveredHidden_ = true;
  }
  if (panel) panel->setActive(true);
  // Clears any code left from an earlier visit.
  setText(code, "");
  say(publicBoards(world())->notice());
  showName();
}

void BoardsAccount::Close() {
  if (panel) panel->setActive(false);
  if (coveredHidden_ && covered) covered->setActive(true);
  coveredHidden_ = false;
}

// A panel under an inactive parent counts as closed.
bool BoardsAccount::isOpen() const { return panel && panel->activeInHierarchy(); }

void BoardsAccount::say(std::string_view words) { setText(message, words); }

void BoardsAccount::showName() {
  platform::PublicBoards* boards = publicBoards(world());
  const std::string pseudonym = boards ? boards->pseudonym() : std::string();
  setText(name, pseudonym.empty() ? "-" : pseudonym);
}

void BoardsAccount::ChangeName() {
  if (!entry) return;
  eng::Ref<BoardsAccount> self = this;
  askForName(world(), *entry, [self](const std::string& words) {
    if (!self) return;
    self->say(words);
    self->showName();
  });
}

void BoardsAccount::ShowCode() {
  platform::PublicBoards* boards = publicBoards(world());
  if (!boards) return;
  eng::Ref<BoardsAccount> self = this;
  boards->offerTransfer([self](const std::optional<std::string>& shown, const std::string& words) {
    if (!self) return;
    // A reply without a code empties the field, so an old code does not stay beside the new
    // message.
    setText(self->code, shown.value_or(""));
    self->say(words);
  });
}

void BoardsAccount::UseCode() {
  platform::PublicBoards* boards = publicBoards(world());
  if (!boards || !entry) return;
  // Held weakly so that an open keyboard does not keep the service alive; if it has gone by the
  // time the code is entered, nothing is sent.
  std::weak_ptr<platform::PublicBoards> online = platform::services(world()).publicBoards;
  eng::Ref<BoardsAccount> self = this;
  // Checked on the keyboard; closed on SAVE whatever the server then says, as the name is.
  entry->Open({kCodeTitle, "", kCodeHint,
               [](const std::string& typed) -> std::optional<std::string> {
                 if (platform::validTransferCode(typed)) return std::nullopt;
                 return std::string(platform::kTransferCodeRule);
               },
               [online, self](std::string typed) {
                 auto b = online.lock();
                 if (!b) return;
                 b->claimTransfer(std::move(typed), [self](bool, const std::string& words) {
                   if (!self) return;
                   self->say(words);
                   self->showName();
                 });
               }});
}

}  // namespace ui
