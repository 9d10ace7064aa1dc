// "Progress could not be saved": a small line shown over every screen while the store's saves
// fail (a full or read-only disk, a data folder another session took), gone with the first save
// that works. It takes no touch, so play goes on under it.
#pragma once
#include "engine/core/world.h"

namespace ui {

class SaveFailureNotice : public eng::ComponentOf<SaveFailureNotice> {
 public:
  static constexpr const char* kText = "Progress could not be saved";

  eng::Ref<eng::Object> plate;

  void onUpdate() override;
};

}  // namespace ui
