// Animation clips: content data that moves, turns and scales objects below an
// animated object, drives named float properties, and raises named events.
// A clip is built once and shared by every animator that plays it:
//
//   auto fall = std::make_shared<eng::AnimationClip>("BladeFall", 0.4f);
//   fall->addPosition("Blade", {{0, {0, 9, 0}}, {0.3f, {0, 2, 0}}}, eng::Axes::Y)
//       .addEvent(0.3f, "PrintEvent");
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/math.h"

namespace eng {

class Object;

// What a track writes. Rotation channels are local Euler angles in degrees.
enum class Channel : std::uint8_t {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Property,  // a named float of a component implementing AnimatedProperties
};

// Which components of a vector the vector helpers animate.
enum class Axes : std::uint8_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, All = 7 };

struct Vec3Key {
  float time = 0;
  Vec3 value;
};

struct Track {
  std::string path;  // below the animated object: "" is the object itself, "Base/Blade" a descendant
  Channel channel = Channel::PositionX;
  std::string property;  // for Channel::Property only
  Curve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  AnimationClip& addCurve(std::string path, Channel channel, Curve curve);
  AnimationClip& addPosition(const std::string& path, std::initializer_list<Vec3Key> keys,
                             Axes axes = Axes::All, Interpolation interpolation = Interpolation::Linear);
  AnimationClip& addRotation(const std::string& path, std::initializer_list<Vec3Key> eulerDegrees,
                             Axes axes = Axes::All, Interpolation interpolation = Interpolation::Linear);
  AnimationClip& addScale(const std::string& path, std::initializer_list<Vec3Key> keys, Axes axes = Axes::All,
                          Interpolation interpolation = Interpolation::Linear);
  AnimationClip& addProperty(std::string path, std::string property, Curve curve);
  // Events stay sorted by time; events at the same time fire in the order added.
  AnimationClip& addEvent(float time, std::string name);

  const std::vector<Track>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Writes the pose at `time` onto the objects below `root`. Only animated
  // values are written; tracks whose object is missing are skipped.
  void apply(Object& root, float time) const;
  // The first track path with no object below `root`, or nullptr.
  const std::string* firstMissingPath(const Object& root) const;

 private:
  void addTrack(Track track);
  AnimationClip& addVector(const std::string& path, std::initializer_list<Vec3Key> keys, Axes axes,
                           Interpolation interpolation, Channel firstChannel);
  void applyTo(Object& target, std::size_t begin, std::size_t end, float time) const;

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track> tracks_;  // grouped by path, so each object is looked up once per sample
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
