// Names of the progression code's delayed calls, cancelled by name.
#pragma once

namespace progression_names {

inline constexpr const char* kFinish = "Finish";

}  // namespace progression_names
