/*
 * Keeps the panel's own copy of five settings and draws them as icons and labels. onStart fills
 * the copies from the GlobalManager, applies the sound setting and redraws, while onEnable draws
 * whatever the fields hold at that moment. Each toggle flips its field, then hands the new value
 * to the manager, to the live service it governs if there is one, to its icons and label, and to
 * the prefs. A new setting has to join all of these steps, plus onStart and SetSettingsUI.
 */
#include "ui/ui_settings.h"

#include "core/saved_state.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "publisher/global_manager.h"
#include "publisher/promo/zentrope_promo.h"

namespace ui {

namespace keys = core::keys;

namespace {

// A setting that isn't wired, or has no child at this index, is skipped, so a panel may leave
// icons out.
void showIcon(const eng::Ref<eng::Object>& setting, std::size_t index, bool shown) {
  if (!setting) return;
  if (eng::Object* icon = setting->child(index)) icon->setActive(shown);
}

void setLabel(const eng::Ref<eng::ui::Text>& label, const settings_texts::OnOff& texts, bool on) {
  if (label) label->text = on ? texts.on : texts.off;
}

platform::Services* servicesOf(eng::World& world) { return world.findModule<platform::Services>(); }

}  // namespace

// Takes the world rather than the panel, so it can be called with no settings panel present;
// without an audio module it does nothing.
void applySoundSetting(eng::World& world, bool soundOn) {
  if (auto* audio = world.findModule<eng::Audio>()) audio->setPaused(!soundOn);
}

void UI_Settings::onEnable() {
  SetSettingsUI();
  selectionTick();
}

// Without a manager the fields keep their values, false by default, and applying isSound below
// then pauses the audio.
void UI_Settings::onStart() {
  _gm = publisher::GlobalManager::GetInstance(world());
  if (_gm) {
    isBlood = _gm->isBlood;
    isHaptic = _gm->isHaptic;
    isHoldToGrab = _gm->isHoldToGrab;
    isScreenShake = _gm->isScreenShake;
    isSound = _gm->isSound;
  }
  applySoundSetting(world(), isSound);
  SetSettingsUI();
}

void UI_Settings::selectionTick() {
  if (auto* s = servicesOf(world()))
    if (s->haptics) s->haptics->selection();
}

void UI_Settings::save(const char* key, bool on) { world().prefs().setInt(key, on ? 1 : 0); }

void UI_Settings::setHoldToGrabIcons() {
  showIcon(settings_holdToGrab, 0, !isHoldToGrab);
  showIcon(settings_holdToGrab, 1, isHoldToGrab);
}
void UI_Settings::setHapticIcon() { showIcon(settings_haptic, 1, isHaptic); }
void UI_Settings::setBloodIcons() {
  showIcon(settings_blood, 0, isBlood);
  showIcon(settings_blood, 1, !isBlood);
}
void UI_Settings::setScreenShakeIcon() { showIcon(settings_screenShake, 1, isScreenShake); }
void UI_Settings::setSoundIcon() { showIcon(settings_sound, 1, !isSound); }

// Draws from the fields alone and changes neither the manager nor the prefs, so it can be repeated
// at any time.
void UI_Settings::SetSettingsUI() {
  setHapticIcon();
  setHoldToGrabIcons();
  setBloodIcons();
  setScreenShakeIcon();
  setSoundIcon();
  setLabel(text_haptic, settings_texts::kHaptic, isHaptic);
  setLabel(text_holdToGrab, settings_texts::kHoldToGrab, isHoldToGrab);
  setLabel(text_blood, settings_texts::kBlood, isBlood);
  setLabel(text_screenShake, settings_texts::kScreenShake, isScreenShake);
  setLabel(text_sound, settings_texts::kSound, isSound);
}

void UI_Settings::ToggleHoldToGrab() {
  selectionTick();
  isHoldToGrab = !isHoldToGrab;
  if (_gm) _gm->isHoldToGrab = isHoldToGrab;
  setHoldToGrabIcons();
  setLabel(text_holdToGrab, settings_texts::kHoldToGrab, isHoldToGrab);
  save(keys::isHoldToGrab, isHoldToGrab);
}

void UI_Settings::ToggleHaptic() {
  // Runs before the flip, so this tick is still governed by the old enabled flag.
  selectionTick();
  isHaptic = !isHaptic;
  if (_gm) _gm->isHaptic = isHaptic;
  auto* s = servicesOf(world());
  // Has to come before the notification at the end, which depends on the new flag to be felt when
  // switching on and silent when switching off.
  if (s && s->haptics) s->haptics->enabled = isHaptic;
  setHapticIcon();
  setLabel(text_haptic, settings_texts::kHaptic, isHaptic);
  // save wants the bare key string, so a key declared as an object passes its name, while
  // isHoldToGrab and isScreenShake are passed directly.
  save(keys::isHaptic.name, isHaptic);
  // Heard only when vibrations were just switched on.
  if (s && s->haptics) s->haptics->notification(platform::NotificationType::Success);
}

void UI_Settings::ToggleBlood() {
  selectionTick();
  isBlood = !isBlood;
  if (_gm) _gm->isBlood = isBlood;
  setBloodIcons();
  setLabel(text_blood, settings_texts::kBlood, isBlood);
  save(keys::isBlood.name, isBlood);
}

void UI_Settings::ToggleScreenShake() {
  selectionTick();
  isScreenShake = !isScreenShake;
  if (_gm) _gm->isScreenShake = isScreenShake;
  // Updates the running shake service as well, since the saved value alone would not reach it
  // during this session.
  if (auto* s = servicesOf(world()))
    if (s->cameraShake) s->cameraShake->enabled = isScreenShake;
  setScreenShakeIcon();
  setLabel(text_screenShake, settings_texts::kScreenShake, isScreenShake);
  save(keys::isScreenShake, isScreenShake);
}

void UI_Settings::ToggleSound() {
  selectionTick();
  isSound = !isSound;
  if (_gm) _gm->isSound = isSound;
  applySoundSetting(world(), isSound);
  // Icon 0 is the toggle's alone: redraws leave it as it is.
  showIcon(settings_sound, 0, isSound);
  setSoundIcon();
  setLabel(text_sound, settings_texts::kSound, isSound);
  save(keys::isSound.name, isSound);
}

void UI_Settings::ShowConsent() {
  selectionTick();
  // The promotion library's consent window (the game's own page where there is no library); the
  // answer goes the way of every consent decision: stored, and heard by the ad service at once.
  UPM::ZentropeStarterKit::ZentropePromo::ShowGDPR(world());
}

void UI_Settings::ShowLeaderboard() {
  selectionTick();
  auto* s = servicesOf(world());
  if (!s || !s->gameServices) return;
  // The callback below captures this pointer instead of the panel, so it touches no panel member
  // if sign-in ends after the panel is gone.
  platform::GameServices* games = s->gameServices.get();
  if (games->isSignedIn()) {
    games->showLeaderboard("");
    return;
  }
  // The board opens once the attempt ends, signed in or not; the services outlive this panel.
  games->signIn([games](bool) { games->showLeaderboard(""); });
}

}  // namespace ui
