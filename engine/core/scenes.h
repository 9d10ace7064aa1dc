// Scenes registered by build index as builder functions, loaded
// asynchronously with progress, replacing the current scene.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class World;

using SceneBuilder = std::function<void(World&)>;

class SceneLoad {
 public:
  // At most 0.9 until the scene is activated, then 1.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  int buildIndex() const { return index_; }
  bool allowActivation = true;

 private:
  friend class SceneManager;
  int index_ = -1;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  void add(int buildIndex, std::string name, SceneBuilder builder);
  bool has(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  // Starts loading; the scene replaces the current one a few frames later.
  std::shared_ptr<SceneLoad> loadAsync(int buildIndex);
  // Replaces the current scene at the end of this frame.
  void load(int buildIndex);
  int activeIndex() const { return active_; }
  std::string activeName() const;
  int loadsCompleted() const { return loadsCompleted_; }

  // World hooks: advance pending loads once per frame and activate a ready one.
  void step(World& world);
  // Builds a scene now (start-up of the first scene).
  void activate(World& world, int buildIndex);

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, Entry> scenes_;
  std::shared_ptr<SceneLoad> pending_;
  int active_ = -1;
  int loadsCompleted_ = 0;
};

}  // namespace eng
