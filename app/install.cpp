#include "app/install.h"

#include "engine/animation/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/particles/particle_module.h"
#include "engine/ui/event_system.h"

namespace app {

void installEngineModules(App& app) {
  eng::World& world = app.world();
  world.addModule(std::make_unique<eng::Input>());
  world.addModule(std::make_unique<eng::ui::EventSystem>());
  world.addModule(std::make_unique<eng::AnimationModule>());
  world.addModule(std::make_unique<eng::ParticleModule>());
  world.addModule(std::make_unique<eng::Audio>());
}

}  // namespace app
