/*
 * Makes the newest context on a thread the current one and restores the one before when it ends,
 * so copies can nest. Contexts must therefore end in reverse order of creation, as local variables
 * do.
 */
#include "engine/core/clone_context.h"

namespace eng {

namespace {
thread_local CloneContext* activeContext = nullptr;
}

CloneContext::CloneContext() : previous_(activeContext) { activeContext = this; }
CloneContext::~CloneContext() { activeContext = previous_; }
CloneContext* CloneContext::current() { return activeContext; }

void CloneContext::add(const std::shared_ptr<LifeBlock>& original, std::shared_ptr<LifeBlock> copy) {
  map_[original.get()] = std::move(copy);
}

std::shared_ptr<LifeBlock> CloneContext::mapped(const std::shared_ptr<LifeBlock>& block) const {
  auto it = map_.find(block.get());
  return it == map_.end() ? block : it->second;
}

// Unlike mapped(), never falls back to the original's block: two components sharing one block
// would overwrite each other's target.
std::shared_ptr<LifeBlock> CloneContext::claim(const std::shared_ptr<LifeBlock>& original) const {
  auto it = map_.find(original.get());
  return it == map_.end() ? std::make_shared<LifeBlock>() : it->second;
}

}  // namespace eng
