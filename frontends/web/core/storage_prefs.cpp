/*
 * Loads and saves the preferences as one encoded text. A load that finds nothing usable returns an
 * empty map, so the game can start anyway, and failing_ carries the outcome of one commit to the
 * next.
 */
#include "frontends/web/core/storage_prefs.h"

#include "engine/core/log.h"
#include "engine/core/prefs_file.h"

namespace web {

eng::PrefMap StoragePrefsBackend::load() {
  std::optional<std::string> text;
  std::string why;
  if (!storage_->get(kKey, text, &why)) {
    eng::Log::warning("preferences: the browser's storage cannot be read (" + why +
                      "); starting with defaults kept in memory");
    return {};
  }
  // An absent key is normal on a first visit, so nothing is logged.
  if (!text) return {};
  auto state = eng::decodePrefs(*text, &why);
  if (state) return std::move(*state);
  eng::Log::warning("preferences: the stored state is damaged (" + why + "); starting with defaults");
  // Copied now because the next commit overwrites kKey; a failed copy does not stop the start.
  std::string ignored;
  if (!storage_->set(kDamagedKey, *text, &ignored))
    eng::Log::warning("preferences: the damaged state could not be kept aside (" + ignored + ")");
  return {};
}

bool StoragePrefsBackend::commit(const eng::PrefMap& state) {
  std::string why;
  if (storage_->set(kKey, eng::encodePrefs(state), &why)) {
    // Only the first success after a refusal is logged.
    if (failing_) eng::Log::info("preferences: the browser's storage takes them again");
    failing_ = false;
    return true;
  }
  if (!failing_)
    eng::Log::error("preferences: the browser's storage refused them (" + why +
                    "); the game goes on and keeps trying");
  failing_ = true;
  return false;
}

}  // namespace web
