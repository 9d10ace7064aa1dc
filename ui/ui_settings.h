// The settings panel: five on/off settings, each with a label, icons and a
// saved key, the leaderboard button and the consent (privacy) button. Each setting's object holds its
// icons as its first two children.
//
// Icons shown (child index: when): control scheme 0 off, 1 on; vibrations
// 1 on; blood 0 on, 1 off; screen shake 1 on; sound 0 on, 1 off. Sound's
// icon 0 is only changed by its toggle, never by a redraw.
#pragma once
#include "engine/core/world.h"
#include "ui/settings_texts.h"

namespace eng::ui {
class Text;
}  // namespace eng::ui

namespace publisher {
class GlobalManager;
}  // namespace publisher

namespace ui {

class UI_Settings : public eng::ComponentOf<UI_Settings> {
 public:
  eng::Ref<eng::Object> settings_holdToGrab;
  eng::Ref<eng::Object> settings_haptic;
  eng::Ref<eng::Object> settings_blood;
  eng::Ref<eng::Object> settings_screenShake;
  eng::Ref<eng::Object> settings_sound;
  eng::Ref<eng::ui::Text> text_holdToGrab;
  eng::Ref<eng::ui::Text> text_haptic;
  eng::Ref<eng::ui::Text> text_blood;
  eng::Ref<eng::ui::Text> text_screenShake;
  eng::Ref<eng::ui::Text> text_sound;
  eng::Ref<publisher::GlobalManager> _gm;
  bool isBlood = false;
  bool isHaptic = false;
  bool isHoldToGrab = false;
  bool isScreenShake = false;
  bool isSound = false;

  void onEnable() override;
  void onStart() override;

  void ToggleHoldToGrab();
  void ToggleHaptic();
  void ToggleBlood();
  void ToggleScreenShake();
  void ToggleSound();
  void ShowLeaderboard();
  // Reopens the consent decision: the player may change it at any time.
  void ShowConsent();
  void SetSettingsUI();

 private:
  void selectionTick();
  void setHoldToGrabIcons();
  void setHapticIcon();
  void setBloodIcons();
  void setScreenShakeIcon();
  void setSoundIcon();
  void save(const char* key, bool on);
};

// Pauses all game audio when sound is off and resumes it when on.
void applySoundSetting(eng::World& world, bool soundOn);

}  // namespace ui
