/*
 * Throws a fan of small images each time the component is enabled and moves them by hand every
 * frame. The sparks are child objects kept in sparks_ as a pool: an expired one is only
 * deactivated, and the next burst takes the pool from its start, restarting even sparks still in
 * flight. New objects are made only when the pool runs out.
 */
#include "daily/spark_burst.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace daily {

// sparks_ is left out on purpose: copied references would make two bursts drive the same objects.
SparkBurst::SparkBurst(const SparkBurst& other)
    : eng::ComponentOf<SparkBurst>(other),
      count(other.count),
      direction(other.direction),
      spreadDegrees(other.spreadDegrees),
      speedMin(other.speedMin),
      speedMax(other.speedMax),
      gravity(other.gravity),
      lifetime(other.lifetime),
      size(other.size),
      colorA(other.colorA),
      colorB(other.colorB) {}

void SparkBurst::onEnable() { throwSparks(); }

void SparkBurst::throwSparks() {
  eng::World& w = world();
  // Sparks of an earlier burst are used again before new ones are made.
  std::size_t reuse = 0;
  const float base = std::atan2(direction.y, direction.x);
  for (int i = 0; i < count; ++i) {
    Spark* spark = nullptr;
    while (reuse < sparks_.size() && !sparks_[reuse].object) ++reuse;
    if (reuse < sparks_.size()) {
      spark = &sparks_[reuse++];
    } else {
      auto& o = w.createObject("Spark", &object());
      o.addComponent<eng::ui::RectTransform>().sizeDelta = {size, size};
      o.addComponent<eng::ui::Image>();
      sparks_.push_back({o.ref(), {}, {}, {}, 0});
      reuse = sparks_.size();
      spark = &sparks_.back();
    }
    // The default direction (1, 1) has a base of 45 degrees, so a spread of 40 throws between 5
    // and 85 degrees.
    const float angle = base + w.random().range(-spreadDegrees, spreadDegrees) * eng::kDeg2Rad;
    const float speed = w.random().range(speedMin, speedMax);
    spark->position = {0, 0};
    spark->velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    spark->color = eng::lerp(colorA, colorB, w.random().value());
    spark->age = 0;
    if (auto* rect = spark->object->getComponent<eng::ui::RectTransform>()) {
      rect->anchoredPosition = {0, 0};
      rect->sizeDelta = {size, size};
    }
    if (auto* image = spark->object->getComponent<eng::ui::Image>()) image->color = spark->color;
    spark->object->setActive(true);
  }
}

void SparkBurst::onUpdate() {
  const float dt = world().time().deltaTime;
  for (Spark& s : sparks_) {
    if (!s.object || !s.object->activeSelf()) continue;
    s.age += dt;
    // Testing lifetime for 0 or less here also protects the division by it below.
    if (lifetime <= 0 || s.age >= lifetime) {
      s.object->setActive(false);
      continue;
    }
    s.velocity.y -= gravity * dt;
    s.position = s.position + s.velocity * dt;
    const float left = 1 - s.age / lifetime;
    if (auto* rect = s.object->getComponent<eng::ui::RectTransform>()) {
      rect->anchoredPosition = s.position;
      // Sparks shrink to 40% of their size: at half their life the factor is 0.7, so 22 becomes
      // 15.4.
      rect->sizeDelta = {size * (0.4f + 0.6f * left), size * (0.4f + 0.6f * left)};
    }
    if (auto* image = s.object->getComponent<eng::ui::Image>())
      image->color = {s.color.r, s.color.g, s.color.b, s.color.a * left};
  }
}

int SparkBurst::flying() const {
  int n = 0;
  for (const Spark& s : sparks_) n += s.object && s.object->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace daily
