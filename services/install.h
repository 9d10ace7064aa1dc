// Puts the local stand-ins of every outside service into a world.
#pragma once
#include <string>

namespace eng {
class World;
}

namespace services {

void installLocalServices(eng::World& world, const std::string& dataDir);

}  // namespace services
