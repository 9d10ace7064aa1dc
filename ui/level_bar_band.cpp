#include "ui/level_bar_band.h"

namespace {
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
}  // namespace

bool LevelBarBand::bandFree() const {
  bool room = false;
  for (const auto& screen : roomFor) room = room || shown(screen);
  if (!room) return false;
  for (const auto& screen : covering)
    if (shown(screen)) return false;
  for (const auto& name : coveringPanels)
    if (eng::Object* panel = world().find(name); panel && panel->activeInHierarchy()) return false;
  return true;
}

void LevelBarBand::onLateUpdate() {
  if (canvas) canvas->setEnabled(bandFree());
}
