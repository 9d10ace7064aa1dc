#include "server/wire/pseudonym.h"

#include <iterator>

namespace server {

namespace {

// At most six letters each, so a name with its number stays within 16 characters.
constexpr std::string_view kAdjectives[] = {"Brisk", "Calm", "Swift", "Bold",  "Lucky",  "Sly",   "Merry",
                                            "Keen",  "Wild", "Quiet", "Proud", "Nimble", "Sunny", "Brave"};
constexpr std::string_view kAnimals[] = {"Otter", "Fox",   "Heron", "Lynx",   "Badger", "Raven",  "Hare",
                                         "Wren",  "Moose", "Gecko", "Falcon", "Panda",  "Marten", "Ibex"};

bool allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
         c == '_';
}

}  // namespace

std::optional<std::string> cleanPseudonym(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (name.size() < kPseudonymShortest || name.size() > kPseudonymLongest) return std::nullopt;
  for (char c : name)
    if (!allowed(c)) return std::nullopt;
  return std::string(name);
}

std::string pseudonymFrom(std::uint64_t random) {
  const auto adjective = kAdjectives[random % std::size(kAdjectives)];
  random /= std::size(kAdjectives);
  const auto animal = kAnimals[random % std::size(kAnimals)];
  random /= std::size(kAnimals);
  return std::string(adjective) + " " + std::string(animal) + " " + std::to_string(10 + random % 90);
}

}  // namespace server
