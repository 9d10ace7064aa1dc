// The loading screen: shows a progress bar while the main scene loads.
#pragma once
#include "engine/core/world.h"

namespace eng::ui {
class Slider;
class Text;
}  // namespace eng::ui

namespace core {

class LevelLoader : public eng::ComponentOf<LevelLoader> {
 public:
  int mainSceneIndex = 1;
  eng::Ref<eng::Object> loadingScreen;
  eng::Ref<eng::ui::Slider> slider;
  eng::Ref<eng::ui::Text> progressText;

  void onCreate() override;

 private:
  eng::Routine LoadAsynchronously(int sceneIndex);
};

// The standard percent format "P": the value times 100 with two decimals and a percent sign ("45.00 %").
std::string formatPercent(float value);

}  // namespace core
