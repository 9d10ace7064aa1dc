// The trophy room of beaten bosses; its scene object is the room.
#pragma once
#include "engine/core/world.h"

class TrophiesController : public eng::ComponentOf<TrophiesController> {};
