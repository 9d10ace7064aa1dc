// The preference store in the browser: one key of the page's localStorage
// holds the whole encoded state (the file backend's text form), so a commit
// replaces it in one step. A full or refusing storage is logged once per run
// of failures and the game goes on with its state in memory; the store's next
// flush tries again.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/prefs.h"

namespace web {

// A key-value storage as the browser's localStorage offers it.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  // The value under key (nothing when absent); false, with *why set, when the storage cannot be read.
  virtual bool get(const std::string& key, std::optional<std::string>& value, std::string* why) = 0;
  // False, with *why set (the browser's exception), when the value was not stored.
  virtual bool set(const std::string& key, const std::string& value, std::string* why) = 0;
};

class StoragePrefsBackend : public eng::PrefsBackend {
 public:
  static constexpr const char* kKey = "talverin.prefs";
  // A stored state that does not decode is moved here, so it can be looked at and is not overwritten.
  static constexpr const char* kDamagedKey = "talverin.prefs.damaged";

  explicit StoragePrefsBackend(std::shared_ptr<KeyValueStorage> storage) : storage_(std::move(storage)) {}

  eng::PrefMap load() override;
  bool commit(const eng::PrefMap& state) override;

  // True from a refused commit until the next one that is stored.
  bool failing() const { return failing_; }

 private:
  std::shared_ptr<KeyValueStorage> storage_;
  bool failing_ = false;
};

}  // namespace web
