// What the boards client keeps in the browser (the player, a spare ticket, the runs waiting to
// go): one localStorage key holds them all in the preference file's text form, kept with the
// preferences' care (a backup key, damaged states copied aside, a refusing storage logged).
// A write that the storage refuses is kept in memory and tried again with the next one.
#pragma once
#include <memory>

#include "engine/core/prefs.h"
#include "services/boards/boards_store.h"

namespace web {

class StorageBoardsStore : public services::BoardsStore {
 public:
  explicit StorageBoardsStore(std::shared_ptr<eng::PrefsBackend> backend)
      : backend_(std::move(backend)), texts_(backend_->load()) {}

  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  void remove(std::string_view name) override;
  std::vector<std::string> names() override;

 private:
  std::shared_ptr<eng::PrefsBackend> backend_;
  eng::PrefMap texts_;
};

}  // namespace web
