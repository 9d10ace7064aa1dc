// While a subtree is copied, maps each original object's and component's
// life block to its copy's, so references inside the subtree follow the copy.
#pragma once
#include <memory>
#include <unordered_map>

#include "engine/core/ref.h"

namespace eng {

class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* current();
  void add(const std::shared_ptr<LifeBlock>& original, std::shared_ptr<LifeBlock> copy);
  // The copy's block for an original inside the subtree, else the block itself.
  std::shared_ptr<LifeBlock> mapped(const std::shared_ptr<LifeBlock>& block) const;
  // The pre-made block for a component being copied, or a new one.
  std::shared_ptr<LifeBlock> claim(const std::shared_ptr<LifeBlock>& original) const;

 private:
  std::unordered_map<const LifeBlock*, std::shared_ptr<LifeBlock>> map_;
  CloneContext* previous_;
};

}  // namespace eng
