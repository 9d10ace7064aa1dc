/*
 * Chooses the block a copied reference shares: the same one normally, the one the current
 * CloneContext maps it to during a template copy.
 */
#include "engine/core/ref.h"

#include "engine/core/clone_context.h"

namespace eng::detail {

std::shared_ptr<LifeBlock> remapForCopy(const std::shared_ptr<LifeBlock>& block) {
  CloneContext* ctx = CloneContext::current();
  if (!ctx || !block) return block;
  return ctx->mapped(block);
}

void deadReference(const char* what) {
  std::fprintf(stderr, "fatal: use of a reference to a destroyed or missing %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace eng::detail
