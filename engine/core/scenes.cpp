/*
 * Keeps scenes as builder functions under their build index and swaps the active one for another.
 * A load request only becomes pending; step, called once a frame, moves it through its preparation
 * and then calls activate, which unloads the old scene and builds the new one. While nothing is
 * pending, step runs the active scene's finishing work instead.
 */
#include "engine/core/scenes.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

void SceneManager::add(int buildIndex, std::string name, SceneBuilder builder, ScenePreparation preparation,
                       SceneFinishing finishing) {
  // Adding an index again replaces the whole entry, so its preparation count starts from 0.
  scenes_[buildIndex] =
      Entry{std::move(name), std::move(builder), std::move(preparation), std::move(finishing)};
}

void SceneManager::prepareNext(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end() || it->second.prepared >= it->second.preparation.size()) return;
  it->second.preparation[it->second.prepared++]();
}

void SceneManager::prepareAll(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  while (it != scenes_.end() && it->second.prepared < it->second.preparation.size()) prepareNext(buildIndex);
}

std::string SceneManager::activeName() const {
  auto it = scenes_.find(active_);
  return it == scenes_.end() ? std::string() : it->second.name;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->index_ = buildIndex;
  if (!has(buildIndex)) {
    Log::error("scene load: no scene has build index " + std::to_string(buildIndex));
    // This load never becomes pending: it stays at progress 0 and is never done.
    return load;
  }
  // A newer request takes the place of one still pending, whose load then never completes.
  pending_ = load;
  return load;
}

void SceneManager::load(int buildIndex) {
  auto l = loadAsync(buildIndex);
  if (pending_ == l) l->progress_ = 0.9f;  // activates at the end of this frame
}

void SceneManager::activate(World& world, int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Log::error("scene load: no scene has build index " + std::to_string(buildIndex));
    return;
  }
  // Runs whatever pieces are left, for scenes with more pieces than loading frames or activated
  // directly.
  prepareAll(buildIndex);
  int previous = active_;
  if (previous >= 0) world.unloadScene(previous);
  active_ = buildIndex;
  finishing_ = it->second.finishing;
  world.setActiveSceneIndex(buildIndex);
  {
    // The batch holds back creation steps until the builder has put the whole scene together.
    World::Batch batch(world);
    it->second.builder(world);
  }
  ++loadsCompleted_;
}

void SceneManager::step(World& world) {
  if (!pending_) {
    if (finishing_ && finishing_()) finishing_ = nullptr;
    return;
  }
  auto load = pending_;
  if (load->progress_ < 0.9f) {
    // Loading takes a few frames, as a real load would; each takes a piece of the preparation.
    prepareNext(load->index_);
    // Progress goes 0.3, 0.6, 0.9 over three calls, and the fourth activates if allowed.
    load->progress_ = std::min(0.9f, load->progress_ + 0.3f);
    return;
  }
  if (!load->allowActivation) return;
  // Cleared first, so that a load requested by the builder itself stays pending.
  pending_.reset();
  activate(world, load->index_);
  load->progress_ = 1.0f;
  load->done_ = true;
}

}  // namespace eng
