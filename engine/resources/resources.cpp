/*
 * Finds assets by type first and name second, which lets load() cast the untyped pointer back.
 */
#include "engine/resources/resources.h"

namespace eng {

std::shared_ptr<void> Resources::find(std::type_index type, std::string_view name) const {
  auto named = byType_.find(type);
  if (named == byType_.end()) return nullptr;
  auto asset = named->second.find(name);
  return asset == named->second.end() ? nullptr : asset->second;
}

}  // namespace eng
