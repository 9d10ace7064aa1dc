// The preference store in the browser: one key of the page's localStorage
// holds the whole encoded state (the file backend's text form), so a commit
// replaces it in one step, and a second key gets the same text after each
// stored commit, as the last good state to fall back on when the first is
// damaged. A damaged state is copied to a key of its own (talverin.prefs.damaged,
// then -2, -3, ...: an earlier copy is never overwritten) before anything
// replaces it. A full or refusing storage is logged once per run of failures
// and the game goes on with its state in memory; the next flush tries again.
// The leaderboards are kept the same way beside it, under keys of their own.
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
  // The last state that was stored, read when the current one is damaged.
  static constexpr const char* kBackupKey = "talverin.prefs.bak";
  // The first damaged copy; later ones get -2, -3, ... after it.
  static constexpr const char* kDamagedKey = "talverin.prefs.damaged";
  static constexpr const char* kBoardsKey = "talverin.leaderboards";

  // key names the state; its backup and damaged copies are key + ".bak" and key + ".damaged";
  // `what` names it in the log.
  explicit StoragePrefsBackend(std::shared_ptr<KeyValueStorage> storage, std::string key = kKey,
                               std::string what = "preferences")
      : storage_(std::move(storage)),
        keys_{key, key + ".bak"},
        damagedKey_(key + ".damaged"),
        what_(std::move(what)) {}

  eng::PrefMap load() override;
  bool commit(const eng::PrefMap& state) override;

  // True from a refused commit until the next one that is stored.
  bool failing() const { return failing_; }

 private:
  // Reads and decodes the current (0) or backup (1) key; nothing when it is absent, unreadable
  // or damaged (logged).
  std::optional<eng::PrefMap> tryLoad(int which, bool* absent);
  // Copies a damaged value to the first free damaged key; false (logged) when it cannot.
  bool keepAside(const std::string& key, const std::string& text);

  std::shared_ptr<KeyValueStorage> storage_;
  std::string keys_[2];  // current, backup
  std::string damagedKey_;
  std::string what_;
  bool failing_ = false;
  bool backupFailing_ = false;
  // The stored state could not be read at load: nothing is written over it this session.
  bool unreadable_ = false;
  // A damaged state that could not be copied aside, by key (current, backup): that key is not
  // written, so the state is never overwritten, until a later commit manages the copy.
  std::optional<std::string> held_[2];
};

}  // namespace web
