// Applies the saved sound setting when the game scene comes up, so a player
// who switched sound off hears nothing after a restart, whether or not the
// settings screen is opened.
#pragma once
#include "engine/core/world.h"

namespace ui {

class SavedSoundSetting : public eng::ComponentOf<SavedSoundSetting> {
 public:
  void onCreate() override;
};

}  // namespace ui
