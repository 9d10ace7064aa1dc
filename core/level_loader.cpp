#include "core/level_loader.h"

#include <cstdio>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace core {

std::string formatPercent(float value) {
  char buf[32];
  // The English form of a percent: two decimals and the sign right after the number ("45.00%").
  std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(value) * 100.0);
  return buf;
}

void LevelLoader::onCreate() {
  if (loadingScreen) loadingScreen->setActive(true);
  startRoutine(LoadAsynchronously(mainSceneIndex));
}

eng::Routine LevelLoader::LoadAsynchronously(int sceneIndex) {
  auto load = world().scenes().loadAsync(sceneIndex);
  while (!load->isDone()) {
    // A reported 0.9 already fills the bar: 0.45 becomes 0.5, shown as "50.00 %", and anything
    // above 0.9 is held at 1.
    float progress = eng::clamp01(load->progress() / 0.9f);
    if (slider) slider->setValue(progress);
    if (progressText) progressText->text = formatPercent(progress);
    co_await eng::nextFrame();
  }
}

}  // namespace core
