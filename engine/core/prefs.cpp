/*
 * Serves preference reads and writes from an in-memory map that is filled from the backend once,
 * at construction. Setters and deletions touch only that map and raise dirty_ when something
 * changed; save() hands the whole map to the backend and lowers the flag once the commit succeeds.
 */
#include "engine/core/prefs.h"

#include "engine/core/log.h"

namespace eng {

Prefs::Prefs(std::shared_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
  values_ = backend_->load();
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

template <class T>
void Prefs::set(std::string_view key, T value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // An owning string is built for the key only on insertion; lookups take the string_view
    // directly because PrefMap compares with std::less<>.
    values_.emplace(std::string(key), PrefValue(std::move(value)));
    dirty_ = true;
    return;
  }
  // get_if gives null when the stored type differs, so int 1 over float 1.0 still replaces the
  // entry and its type; an equal value of the same type leaves dirty_ alone.
  if (auto* cur = std::get_if<T>(&it->second); cur && *cur == value) return;
  it->second = PrefValue(std::move(value));
  dirty_ = true;
}

void Prefs::setInt(std::string_view key, std::int32_t value) { set<std::int32_t>(key, value); }
void Prefs::setFloat(std::string_view key, float value) { set<float>(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) {
  set<std::string>(key, std::string(value));
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Prefs::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

void Prefs::save() {
  if (!dirty_) return;
  // dirty_ stays set on failure, so the next save() sends the whole map again.
  if (backend_->commit(values_)) {
    dirty_ = false;
    if (failedCommits_ > 0)
      Log::info("preferences: saved again after " + std::to_string(failedCommits_) + " failed attempts");
    failedCommits_ = 0;
  } else if (failedCommits_++ == 0) {
    Log::error("preferences: commit failed; the change stays in memory and is retried at every flush");
  }
}

}  // namespace eng
