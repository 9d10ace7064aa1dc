/*
 * Builds a default world and steps it by one sixtieth of a second.
 */
#include <gtest/gtest.h>
#include "engine/core/world.h"
TEST(Smoke, Builds) { eng::World w; w.tick(1/60.f); }
