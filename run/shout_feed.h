// Keeps the run's shouts apart and out of the way: each shout keeps a lane of
// its own above the shouts made before it, up to the play screen's top bars
// (one with no lane left there ends; an announcement placed against the top
// keeps its place, without the rise, and ends what it lands on), none lies
// over a blade's fall in its first half second (it is lifted above it), and
// none shows over an open panel: shouts wait, paused, until every panel has closed.
#pragma once
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/shown_watch.h"

namespace run {

class ShoutFeed : public eng::ComponentOf<ShoutFeed> {
 public:
  eng::ui::ShownWatch panels;                  // while one shows, shouts wait
  std::vector<eng::Ref<eng::Object>> ceiling;  // shown ones bound the lanes from above
  float laneGap = 12;                          // canvas units between two shouts' lanes

  static constexpr float kBladeClearSeconds = 0.5f;

  // A new shout's root: placed from the next late update on.
  void add(eng::Object& root);
  // A blade starts to fall over the band of canvas height from `bottom` to `top` (root canvas units).
  void bladeFalls(float bottom, float top);
  void onLateUpdate() override;

 private:
  float ceilingY() const;
  void keepOffTheBlade(float roof);
  float bladeBottom_ = 0, bladeTop_ = 0;
  double bladeClearAt_ = -1;                   // world time when the fall's first half second is over
  std::vector<eng::Ref<eng::Object>> shouts_;  // oldest first
};

}  // namespace run
