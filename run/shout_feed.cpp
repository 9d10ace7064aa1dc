#include "run/shout_feed.h"

#include <algorithm>
#include <limits>

#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace run {

namespace {

// A shout's text spans this share of its font size above and below its middle.
constexpr float kHalfLane = 0.6f;
// Enough passes for a full feed to settle in one frame.
constexpr int kPasses = 8;

struct Lane {
  float bottom = 0, top = 0;
};

// The band of canvas height a shout's text covers now: its rise counts, its brief pop does not.
bool laneOf(const eng::Object& root, Lane& lane) {
  const eng::Object* text = root.childCount() > 0 ? root.child(0) : nullptr;
  const auto* label = text ? text->getComponent<eng::ui::Text>() : nullptr;
  if (!label || label->text.empty()) return false;
  const eng::ui::Placement place = eng::ui::placementOf(*text);
  const float middle = place.rect.center().y;
  const float half = static_cast<float>(label->fontSize) * kHalfLane;
  lane = {middle - half, middle + half};
  return true;
}

// An announcement is placed against the screen's top on purpose: it keeps its place.
bool announcement(const eng::Object& root) {
  const auto* rect = root.getComponent<eng::ui::RectTransform>();
  return rect && rect->anchorMin.y != 0.5f;
}

bool overlapping(const Lane& a, const Lane& b, float gap) {
  return a.bottom < b.top + gap && a.top + gap > b.bottom;
}

}  // namespace

float ShoutFeed::ceilingY() const {
  float y = std::numeric_limits<float>::max();
  for (const auto& bar : ceiling)
    if (bar && bar->activeInHierarchy()) y = std::min(y, eng::ui::placementOf(*bar).rect.y);
  return y;
}

void ShoutFeed::add(eng::Object& root) { shouts_.push_back(root.ref()); }

void ShoutFeed::bladeFalls(float bottom, float top) {
  bladeBottom_ = bottom;
  bladeTop_ = top;
  bladeClearAt_ = world().time().time + kBladeClearSeconds;
}

void ShoutFeed::keepOffTheBlade(float roof) {
  if (world().time().time >= bladeClearAt_) return;
  const Lane blade{bladeBottom_, bladeTop_};
  for (auto& shout : shouts_) {
    Lane lane;
    if (!shout || announcement(*shout) || !laneOf(*shout, lane) || !overlapping(lane, blade, 0)) continue;
    const float lift = blade.top + laneGap - lane.bottom;
    if (lane.top + lift > roof) {
      world().destroy(*shout);
      shout = {};
    } else if (auto* rect = shout->getComponent<eng::ui::RectTransform>()) {
      rect->anchoredPosition.y += lift;
    }
  }
}

void ShoutFeed::onLateUpdate() {
  std::erase_if(shouts_, [](const eng::Ref<eng::Object>& s) { return !s; });
  const bool wait = panels.anyShown(world());
  for (auto& shout : shouts_) shout->setActive(!wait);
  if (wait) return;
  // An announcement holds still under the bars: its rise (animated before the late steps) is undone.
  for (auto& shout : shouts_)
    if (announcement(*shout) && shout->childCount() > 0)
      if (auto* rise = shout->child(0)->getComponent<eng::ui::RectTransform>()) rise->anchoredPosition.y = 0;
  const float top = ceilingY();
  keepOffTheBlade(top);
  for (int pass = 0; pass < kPasses; ++pass) {
    bool moved = false;
    for (std::size_t i = 1; i < shouts_.size(); ++i) {
      Lane mine;
      if (!shouts_[i] || !laneOf(*shouts_[i], mine)) continue;
      for (std::size_t j = 0; j < i && shouts_[i]; ++j) {
        Lane older;
        if (!shouts_[j] || !laneOf(*shouts_[j], older) || !overlapping(mine, older, laneGap)) continue;
        if (announcement(*shouts_[i])) {
          // An announcement ends the shouts it lands on, unless they are announcements too.
          if (!announcement(*shouts_[j])) {
            world().destroy(*shouts_[j]);
            shouts_[j] = {};
          }
          continue;
        }
        // Up into the next free lane above the older shout, or gone when the bars leave no room.
        const float lift = older.top + laneGap - mine.bottom;
        if (mine.top + lift > top) {
          world().destroy(*shouts_[i]);
          shouts_[i] = {};
          break;
        }
        if (auto* rect = shouts_[i]->getComponent<eng::ui::RectTransform>()) rect->anchoredPosition.y += lift;
        mine.bottom += lift;
        mine.top += lift;
        moved = true;
      }
    }
    if (!moved) break;
  }
}

}  // namespace run
