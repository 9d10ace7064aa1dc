#include "server/wire/pseudonym.h"

#include <iterator>

#include "platform/public_boards.h"

namespace server {

namespace {

// At most six letters each, so a name with its number stays within 16 characters.
constexpr std::string_view kAdjectives[] = {"Brisk", "Calm", "Swift", "Bold",  "Lucky",  "Sly",   "Merry",
                                            "Keen",  "Wild", "Quiet", "Proud", "Nimble", "Sunny", "Brave"};
constexpr std::string_view kAnimals[] = {"Otter", "Fox",   "Heron", "Lynx",   "Badger", "Raven",  "Hare",
                                         "Wren",  "Moose", "Gecko", "Falcon", "Panda",  "Marten", "Ibex"};

}  // namespace

// One rule with the game's own name entry.
std::optional<std::string> cleanPseudonym(std::string_view name) { return platform::validPseudonym(name); }

std::string pseudonymFrom(std::uint64_t random) {
  const auto adjective = kAdjectives[random % std::size(kAdjectives)];
  random /= std::size(kAdjectives);
  const auto animal = kAnimals[random % std::size(kAnimals)];
  random /= std::size(kAnimals);
  return std::string(adjective) + " " + std::string(animal) + " " + std::to_string(10 + random % 90);
}

}  // namespace server
