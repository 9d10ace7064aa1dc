// Names of the progression code's delayed calls, cancelled by name.
#pragma once

namespace progression::names {

inline constexpr const char* kFinish = "Finish";

}  // namespace progression::names
