/*
 * Stores a preference map as text under a current key and a backup key, and reads it back. load
 * tries the current key first, then the backup, and notes in unreadable_ and held_ which keys must
 * not be written; commit obeys those notes, so load has to come before the first commit.
 */
#include "frontends/web/core/storage_prefs.h"

#include "engine/core/log.h"
#include "engine/core/prefs_file.h"

namespace web {

namespace {
// Far more copies than a player's storage ever gathers; past it no further copy is made.
constexpr int kMostDamagedCopies = 1000;
}  // namespace

bool StoragePrefsBackend::keepAside(const std::string& key, const std::string& text) {
  // Stands as the reason only when each name tried was taken; a failed get or set replaces it.
  std::string why = "every damaged key is taken";
  for (int n = 1; n <= kMostDamagedCopies; ++n) {
    std::string name = damagedKey_;
    // The first copy has the bare key, the second ends in "-2".
    if (n > 1) name += "-" + std::to_string(n);
    std::optional<std::string> there;
    if (!storage_->get(name, there, &why)) break;
    if (there) continue;
    if (!storage_->set(name, text, &why)) break;
    eng::Log::warning(what_ + ": the damaged state of " + key + " is kept as " + name);
    return true;
  }
  eng::Log::error(what_ + ": the damaged state of " + key + " could not be kept aside (" + why +
                  "); it stays where it is");
  return false;
}

std::optional<eng::PrefMap> StoragePrefsBackend::tryLoad(int which, bool* absent) {
  const std::string& key = keys_[which];
  std::optional<std::string> text;
  std::string why;
  if (!storage_->get(key, text, &why)) {
    eng::Log::warning(what_ + ": the browser's storage cannot be read (" + why +
                      "); starting with defaults kept in memory");
    unreadable_ = true;
    return std::nullopt;
  }
  if (!text) {
    *absent = true;
    return std::nullopt;
  }
  if (auto state = eng::decodePrefs(*text, &why)) return state;
  eng::Log::warning(what_ + ": the stored state " + key + " is damaged (" + why + ")");
  // Without a copy the key holds the only one, so the text is held here for commit to try again.
  if (!keepAside(key, *text)) held_[which] = std::move(*text);
  return std::nullopt;
}

eng::PrefMap StoragePrefsBackend::load() {
  bool currentAbsent = false;
  bool backupAbsent = false;
  if (auto state = tryLoad(0, &currentAbsent)) return std::move(*state);
  // An unreadable storage ends the load before the backup is tried, and commit then writes
  // nothing.
  if (unreadable_) return {};
  if (auto state = tryLoad(1, &backupAbsent)) {
    eng::Log::warning(what_ + ": using the backup " + keys_[1] +
                      (currentAbsent ? " (no current state)" : " (current state unusable)"));
    return std::move(*state);
  }
  // Two absent keys are simply a first start, which needs no warning.
  if (!unreadable_ && !(currentAbsent && backupAbsent))
    eng::Log::warning(what_ + ": no usable stored state; starting with defaults");
  return {};
}

bool StoragePrefsBackend::commit(const eng::PrefMap& state) {
  // A damaged state still under a key is copied aside before anything replaces it.
  for (int which = 0; which < 2; ++which)
    if (held_[which] && keepAside(keys_[which], *held_[which])) held_[which].reset();
  const std::string text = eng::encodePrefs(state);
  // Logged only when no write was tried; otherwise set puts the storage's own reason here.
  std::string why = unreadable_ ? "what it holds could not be read"
                                : "both keys hold a damaged state that could not be kept aside";
  // While the current key is held, the state goes to the backup key instead. The next load finds
  // the current one damaged again and falls back to it. With both held, nothing is written.
  const int first = held_[0] ? 1 : 0;
  // The order matters: set may run only after both checks have shown that the key can be
  // overwritten.
  if (unreadable_ || held_[first] || !storage_->set(keys_[first], text, &why)) {
    if (!failing_)
      eng::Log::error(what_ + ": the browser's storage refused them (" + why +
                      "); the game goes on and keeps trying");
    failing_ = true;
    return false;
  }
  if (failing_) eng::Log::info(what_ + ": the browser's storage takes them again");
  failing_ = false;
  // Either the backup key has just taken the state, or it still holds a damaged one that must
  // stay.
  if (first == 1 || held_[1]) return true;
  // The backup follows the stored state; when it cannot, it keeps an older good state.
  const bool backedUp = storage_->set(keys_[1], text, &why);
  if (!backedUp && !backupFailing_)
    eng::Log::warning(what_ + ": the backup " + keys_[1] + " was not updated (" + why + ")");
  backupFailing_ = !backedUp;
  // A failed backup still counts as success, since the current key has the state.
  return true;
}

}  // namespace web
