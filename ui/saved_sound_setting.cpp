/*
 * At creation, passes the global manager's isSound to applySoundSetting; without a manager nothing
 * is applied.
 */
#include "ui/saved_sound_setting.h"

#include "publisher/global_manager.h"
#include "ui/ui_settings.h"

namespace ui {

void SavedSoundSetting::onCreate() {
  if (publisher::GlobalManager* gm = publisher::GlobalManager::GetInstance(world()))
    applySoundSetting(world(), gm->isSound);
}

}  // namespace ui
