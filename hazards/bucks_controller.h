// A banknote of the stack. A disco banknote glows through the whole hue
// circle, sparkles, and is worth more when collected.
#pragma once
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace hazards {

class BucksController : public eng::ComponentOf<BucksController> {
 public:
  // Share of the hue circle the glow turns per second.
  static constexpr float kHueTurnsPerSecond = 0.25f * 1.5f;
  static constexpr float kGlowSaturation = 0.85f;
  static constexpr float kGlowValue = 0.85f;

  eng::MaterialPtr defaultMaterial;
  eng::MaterialPtr discoMaterial;
  eng::Ref<eng::Object> discoParticles;
  bool _init = false;
  bool isDisco = false;

  void onUpdate() override;
  void SetDisco(bool disco);
};

}  // namespace hazards
