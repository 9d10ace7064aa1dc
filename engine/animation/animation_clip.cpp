/*
 * Builds clips out of curves, each bound to an object path and a channel, and poses an object tree
 * at a given time. The add methods funnel into addTrack, which keeps tracks of one path side by
 * side. apply relies on that grouping: it resolves each path once and hands the whole run of
 * tracks to applyTo, which gathers the values and writes each transform part at most once. Events
 * are kept sorted by time, but apply does not fire them.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/animated_properties.h"
#include "engine/core/object.h"

namespace eng {

namespace {

// An empty path means the root itself; null means that no such child was found.
Object* resolve(const Object& root, const std::string& path) {
  return path.empty() ? const_cast<Object*>(&root) : root.findChild(path);
}

float& component(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The first component that accepts the name takes the value, and later ones are not asked. If none
// accepts it, nothing happens.
void setProperty(Object& target, const std::string& name, float value) {
  for (std::size_t i = 0; i < target.componentCount(); ++i)
    if (auto* p = dynamic_cast<AnimatedProperties*>(target.componentAt(i)))
      if (p->setAnimatedProperty(name, value)) return;
}

}  // namespace

// A negative length becomes 0.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

void AnimationClip::addTrack(Track track) {
  auto samePath = [&](const Track& t) { return t.path == track.path; };
  // The search runs backwards, so last.base() is the position just after the last track of this
  // path. Adding A, B and then A again gives A, A, B.
  auto last = std::find_if(tracks_.rbegin(), tracks_.rend(), samePath);
  tracks_.insert(last == tracks_.rend() ? tracks_.end() : last.base(), std::move(track));
}

AnimationClip& AnimationClip::addCurve(std::string path, Channel channel, Curve curve) {
  addTrack(Track{std::move(path), channel, {}, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::addVector(const std::string& path, std::initializer_list<Vec3Key> keys,
                                        Axes axes, Interpolation interpolation, Channel firstChannel) {
  for (int axis = 0; axis < 3; ++axis) {
    // Bit 0 of axes selects x, bit 1 y and bit 2 z, so a mask of 5 adds curves for x and z only.
    if (!(static_cast<int>(axes) & (1 << axis))) continue;
    Curve curve;
    curve.setInterpolation(interpolation);
    for (const Vec3Key& k : keys) {
      Vec3 v = k.value;
      curve.addKey(k.time, component(v, axis));
    }
    // Relies on the x, y and z channels of each group being consecutive in the enum.
    addCurve(path, static_cast<Channel>(static_cast<int>(firstChannel) + axis), std::move(curve));
  }
  return *this;
}

AnimationClip& AnimationClip::addPosition(const std::string& path, std::initializer_list<Vec3Key> keys,
                                          Axes axes, Interpolation interpolation) {
  return addVector(path, keys, axes, interpolation, Channel::PositionX);
}

AnimationClip& AnimationClip::addRotation(const std::string& path,
                                          std::initializer_list<Vec3Key> eulerDegrees, Axes axes,
                                          Interpolation interpolation) {
  return addVector(path, eulerDegrees, axes, interpolation, Channel::RotationX);
}

AnimationClip& AnimationClip::addScale(const std::string& path, std::initializer_list<Vec3Key> keys,
                                       Axes axes, Interpolation interpolation) {
  return addVector(path, keys, axes, interpolation, Channel::ScaleX);
}

AnimationClip& AnimationClip::addProperty(std::string path, std::string property, Curve curve) {
  addTrack(Track{std::move(path), Channel::Property, std::move(property), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string name) {
  // upper_bound puts an event after those with the same time, so equal times keep the order in
  // which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{time, std::move(name)});
  return *this;
}

void AnimationClip::apply(Object& root, float time) const {
  std::size_t begin = 0;
  while (begin < tracks_.size()) {
    const std::string& path = tracks_[begin].path;
    std::size_t end = begin + 1;
    while (end < tracks_.size() && tracks_[end].path == path) ++end;
    // A path that is absent under this root is skipped, and the other tracks still apply.
    if (Object* target = resolve(root, path)) applyTo(*target, begin, end, time);
    begin = end;
  }
}

void AnimationClip::applyTo(Object& target, std::size_t begin, std::size_t end, float time) const {
  // Starting from the current values lets a clip that animates only some axes leave the others as
  // they are.
  Vec3 position = target.localPosition();
  Vec3 scale = target.localScale();
  Vec3 euler;
  int rotationAxes = 0;
  bool moved = false, scaled = false;
  for (std::size_t i = begin; i < end; ++i) {
    const Track& t = tracks_[i];
    float v = t.curve.evaluate(time);
    int c = static_cast<int>(t.channel);
    if (t.channel == Channel::Property) {
      setProperty(target, t.property, v);
    } else if (c <= static_cast<int>(Channel::PositionZ)) {
      // The channel number serves directly as the axis here, so PositionX has to be 0.
      component(position, c) = v;
      moved = true;
    } else if (c <= static_cast<int>(Channel::RotationZ)) {
      int axis = c - static_cast<int>(Channel::RotationX);
      component(euler, axis) = v;
      rotationAxes |= 1 << axis;
    } else {
      component(scale, c - static_cast<int>(Channel::ScaleX)) = v;
      scaled = true;
    }
  }
  if (moved) target.setLocalPosition(position);
  if (scaled) target.setLocalScale(scale);
  // The bits record which angles the clip set. With only y animated the mask is 2, so x and z come
  // from the object; at 7 its current angles need not be read.
  if (rotationAxes) {
    // Axes the clip leaves alone keep the object's current angles.
    Vec3 current = rotationAxes == 7 ? euler : target.localEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
      if (rotationAxes & (1 << axis)) component(current, axis) = component(euler, axis);
    target.setLocalEulerAngles(current);
  }
}

// The returned pointer refers into the clip's own tracks, so adding a track can invalidate it.
const std::string* AnimationClip::firstMissingPath(const Object& root) const {
  for (const Track& t : tracks_)
    if (!resolve(root, t.path)) return &t.path;
  return nullptr;
}

}  // namespace eng
