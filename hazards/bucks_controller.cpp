/*
 * Switches a banknote between its shared plain material and a glowing copy of its own, then turns
 * the glow's hue every frame while isDisco is set.
 */
#include "hazards/bucks_controller.h"

#include "engine/render/mesh_renderer.h"

namespace hazards {

void BucksController::SetDisco(bool disco) {
  isDisco = disco;
  auto* renderer = getComponent<eng::MeshRenderer>();
  if (disco) {
    // Each banknote glows in its own colour.
    if (discoMaterial) discoMaterial = std::make_shared<eng::Material>(*discoMaterial);
    if (renderer) renderer->setMaterial(discoMaterial);
  } else if (renderer) {
    renderer->setSharedMaterial(defaultMaterial);
  }
  if (discoParticles) discoParticles->setActive(disco);
}

void BucksController::onUpdate() {
  if (!isDisco || !discoMaterial) return;
  const eng::Hsv now = eng::toHsv(discoMaterial->color);
  // The first glowing frame starts from a random hue, so notes switched together differ; later
  // frames read the hue back from the material and add to it.
  const float h = _init ? now.h : world().random().value();
  const float alpha = discoMaterial->color.a;
  discoMaterial->color = eng::Color::hsv(eng::wrapHue(h + world().time().deltaTime * kHueTurnsPerSecond),
                                         kGlowSaturation, kGlowValue, alpha);
  _init = true;
}

}  // namespace hazards
