/*
 * Keeps named texts in a preference map that is loaded once and committed whole after each change.
 * Reads are answered from that map, not from the backend.
 */
#include "frontends/web/core/storage_boards_store.h"

namespace web {

std::optional<std::string> StorageBoardsStore::read(std::string_view name) {
  auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  // A value of another type counts as absent, as it does in names().
  if (auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::nullopt;
}

bool StorageBoardsStore::write(std::string_view name, std::string_view text) {
  texts_[std::string(name)] = std::string(text);
  return backend_->commit(texts_);
}

void StorageBoardsStore::remove(std::string_view name) {
  auto it = texts_.find(name);
  // An unknown name changes nothing, so no commit is made.
  if (it == texts_.end()) return;
  texts_.erase(it);
  backend_->commit(texts_);
}

std::vector<std::string> StorageBoardsStore::names() {
  std::vector<std::string> out;
  for (auto& [name, value] : texts_)
    if (std::holds_alternative<std::string>(value)) out.push_back(name);
  return out;
}

}  // namespace web
