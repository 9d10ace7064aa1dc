#include "ui/saved_sound_setting.h"

#include "publisher/global_manager.h"
#include "ui/ui_settings.h"

void SavedSoundSetting::onCreate() {
  if (publisher::GlobalManager* gm = publisher::GlobalManager::GetInstance(world()))
    applySoundSetting(world(), gm->isSound);
}
