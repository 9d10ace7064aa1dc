// Scenes registered by build index as builder functions, loaded
// asynchronously with progress, replacing the current scene.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;

using SceneBuilder = std::function<void(World&)>;
// Work a scene's build needs done first (filling a process-wide cache, say),
// in pieces a loading frame can take one at a time.
using ScenePreparation = std::vector<std::function<void()>>;
// Work a scene can use before it is done (sounds it plays later, say): called once a
// frame from the frame after the scene is built until it returns true, or until
// another scene replaces it.
using SceneFinishing = std::function<bool()>;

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
  void add(int buildIndex, std::string name, SceneBuilder builder, ScenePreparation preparation = {},
           SceneFinishing finishing = {});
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
    ScenePreparation preparation;
    SceneFinishing finishing;
    std::size_t prepared = 0;  // pieces done; each runs once per process at most
  };
  // Runs the next piece of the scene's preparation, if any is left.
  void prepareNext(int buildIndex);
  void prepareAll(int buildIndex);
  std::map<int, Entry> scenes_;
  std::shared_ptr<SceneLoad> pending_;
  SceneFinishing finishing_;  // the active scene's, until it says it is done
  int active_ = -1;
  int loadsCompleted_ = 0;
};

}  // namespace eng
