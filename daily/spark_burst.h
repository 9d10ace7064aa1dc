// A burst of sparks over the UI, for the missions panel's completion effect
// (the engine's particles are drawn under the UI, so they would hide behind
// a panel). Each time the object is shown it throws `count` small pictures
// out from its middle; they fly, fall and fade, then stay hidden. Copies of a
// template each throw their own burst.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace daily {

class SparkBurst : public eng::ComponentOf<SparkBurst> {
 public:
  int count = 14;
  eng::Vec2 direction{1, 1};  // the middle of the throw, canvas units
  float spreadDegrees = 40;   // either side of the direction
  float speedMin = 350;       // canvas units a second
  float speedMax = 750;
  float gravity = 1400;  // pulls down, canvas units a second squared
  float lifetime = 1.1f;
  float size = 22;
  eng::Color colorA{1, 0.85f, 0.25f, 1};
  eng::Color colorB{1, 1, 1, 1};

  SparkBurst() = default;
  // A copy throws its own sparks, not the original's.
  SparkBurst(const SparkBurst& other);

  void onEnable() override;
  void onUpdate() override;
  // Sparks still flying.
  int flying() const;

 private:
  struct Spark {
    eng::Ref<eng::Object> object;
    eng::Vec2 position;
    eng::Vec2 velocity;
    eng::Color color;
    float age = 0;
  };
  void throwSparks();
  std::vector<Spark> sparks_;
};

}  // namespace daily
