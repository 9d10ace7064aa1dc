// Puts the local stand-ins of the outside services into a world, with the
// frame hooks that deliver their answers and move the camera shake. Ads, the
// share sheet and the clock are left for their own installers.
#pragma once
#include <string>

namespace eng {
class World;
}
namespace platform {
class Services;
}

namespace services {

// dataDir: where the services keep their files; empty keeps everything in memory.
platform::Services& installLocalServices(eng::World& world, const std::string& dataDir);

}  // namespace services
