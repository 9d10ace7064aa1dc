// The renderer decodes its texts with the engine's UTF-8 decoder.
#pragma once
#include "engine/core/utf8.h"

namespace render_gl {

using eng::kReplacementCharacter;
using eng::nextCodepoint;

}  // namespace render_gl
