// Combo damage and the explosion at the end of a step.
#include <algorithm>

#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "hazards/scene_names.h"
#include "hazards/stunned_indicator_controller.h"
#include "platform/services.h"

namespace hazards {

namespace {

constexpr int kDamageWarningFrames = 60;
constexpr float kUnpauseDelay = 1;
constexpr float kHideDelay = 0.5f;
// Height of the stun particles over a blade root of scale 0.9.
constexpr float kParticleHeight = 10.25f;

float rootScaleY(const BladeController& b) { return b.root() ? b.root()->localScale().y : 1; }

void placeParticles(eng::ParticleSystem& ps, float height) {
  eng::Vec3 p = ps.object().localPosition();
  ps.object().setLocalPosition({p.x, height, 0});
}

}  // namespace

void GuillotineController::Damage() {
  // A blade enable still pending from Appear would reset the blades just after they are bent.
  cancelInvoke(names::kEnableBlades);
  if (stunnedIndicator && stunnedIndicator->activeSelf()) {
    if (auto* g = gaugeOn(stunnedIndicator)) g->paused = true;
    invoke(names::kUnpauseStunnedIndicator, kUnpauseDelay, [this] { UnpauseStunnedIndicator(); });
  }

  // Read before the loop below moves blade on, so it tells whether the blade current at this hit
  // was still straight.
  const bool fresh = blade && !blade->damaged;
  const float scale = blade ? rootScaleY(*blade) : 1;
  if (stunnedIndicator2) {
    stunnedIndicator2->setActive(fresh);
    if (auto* g = gaugeOn(stunnedIndicator2)) g->Reset(kDamageWarningFrames);
    if (auto* rect = stunnedIndicator2->getComponent<eng::ui::RectTransform>()) {
      // One, two and three blades give 0, 0.5 and 1, so x is -4, -17.5 and -31; a root scale from
      // 0.7 to 0.9 raises y from 110 to 231.7.
      const float across = eng::clamp01(static_cast<float>(_bladesInGuillotine - 1) * 0.5f);
      rect->anchoredPosition = {eng::lerp(-4.0f, -31.0f, across),
                                eng::lerp(110.0f, 231.7f, eng::clamp01((scale - 0.7f) / 0.2f))};
    }
  }
  const float height = scale / 0.9f * kParticleHeight;
  if (stunnedParticles) {
    // Switched off before being moved, and back on only for a straight blade; a bent one gets just
    // the boom.
    stunnedParticles->object().setActive(false);
    placeParticles(*stunnedParticles, height);
    if (fresh) stunnedParticles->object().setActive(true);
  }
  if (boomParticles) {
    placeParticles(*boomParticles, height);
    boomParticles->object().setActive(true);
    boomParticles->play();
  }

  // Bend the first straight blade; the others only pause.
  bool bent = false;
  // With the first of three blades already bent, it gets Damage(true), the second gets
  // Damage(false), the third becomes the current blade and gets Damage(true), and the loop ends.
  // When the last blade in the list is the one bent, there is no next one and blade stays as it
  // was.
  for (std::size_t i = 0; i < blades.size(); ++i) {
    BladeController* b = blades[i].get();
    if (!b) continue;
    if (b->damaged) {
      b->Damage(true);
      continue;
    }
    b->Damage(false);
    if (i + 1 < blades.size()) {
      blade = blades[i + 1];
      for (std::size_t j = i + 1; j < blades.size(); ++j)
        if (blades[j]) blades[j]->Damage(true);
    }
    bent = true;
    break;
  }
  // No straight blade was left, so each blade takes Damage(false) after the Damage(true) it got in
  // the loop.
  if (!bent)
    for (auto& b : blades)
      if (b) b->Damage(false);
  BladeDamaged();
}

void GuillotineController::Explode() {
  // Stops a pending enable from resetting blades that are about to blow up.
  cancelInvoke(names::kEnableBlades);
  for (const auto* indicator : {&stunnedIndicator, &stunnedIndicator2, &stunnedIndicator3})
    if (*indicator) (*indicator)->setActive(false);
  if (stunnedParticles) stunnedParticles->object().setActive(false);
  // A current blade that has already exploded spares the blades a second Boom, while the hide,
  // haptics and sound still follow.
  if (!(blade && blade->exploded))
    for (auto& b : blades)
      if (b) b->Boom();
  invoke(names::kHide, kHideDelay, [this] { Hide(); });
  if (auto* s = world().findModule<platform::Services>())
    if (s->haptics) s->haptics->impact(platform::ImpactStyle::Medium);
  if (_sm && source) _sm->PlayRandomClip(*source, _sm->guillotineExposions, false);
}

void GuillotineController::UnpauseStunnedIndicator() {
  if (auto* g = gaugeOn(stunnedIndicator)) g->paused = false;
}

}  // namespace hazards
