/*
 * Removes a camera from the list, keeping the others in order.
 */
#include "engine/render/cameras.h"

#include <algorithm>

namespace eng {

void Cameras::remove(Camera& camera) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

}  // namespace eng
