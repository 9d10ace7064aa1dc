// Puts the publisher kit into a scene (the loader scene). The manager makes
// the rest on its own: the "ZentropePromo" message handler at its creation,
// the main-thread executer on the first promotion call.
#pragma once
#include <memory>

namespace eng {
class World;
}

namespace UPM::ZentropeStarterKit {

class JavaBridge;
class ZentropeSdkManager;

struct KitSceneSettings {
  float delay = 0;                  // seconds before the start routine does anything
  bool fetchSquareOnStart = false;  // also ask for the square cross-promotion
};

// Adds the object "ZentropeSdkManager" with its manager. Call it while the
// scene is being built; a manager that survives from an earlier load makes
// this one a duplicate, which goes away with a warning. The first call also
// points the kit's settings at the world's named resources (eng::Resources,
// asset "ZentropeSettings" of type ZentropeSettings). The kit's state is the
// world's (KitState), so a new world starts a new kit.
ZentropeSdkManager& addKitToScene(eng::World& world, const KitSceneSettings& settings = {});

}  // namespace UPM::ZentropeStarterKit
