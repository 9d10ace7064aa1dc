// Puts the local stand-ins of the outside services into a world, with the
// frame hooks that deliver their answers and move the camera shake. Ads, the
// share sheet and the clock are left for their own installers.
#pragma once
#include <memory>
#include <string>

namespace eng {
class World;
class PrefsBackend;
}  // namespace eng
namespace platform {
class Services;
}

namespace services {

// dataDir: where the services keep their files; empty keeps everything in memory, except the
// leaderboards when a boardsStore is given.
platform::Services& installLocalServices(eng::World& world, const std::string& dataDir,
                                         std::shared_ptr<eng::PrefsBackend> boardsStore = nullptr);

}  // namespace services
