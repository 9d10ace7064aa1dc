// Pseudonyms: the only thing the public boards show of a player.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kPseudonymShortest = 3;
inline constexpr std::size_t kPseudonymLongest = 16;

// The name without spaces at either end, when what is left is 3 to 16 ASCII letters, digits,
// spaces, '-' or '_'.
std::optional<std::string> cleanPseudonym(std::string_view name);
// A name of an adjective, an animal and a number from 10 to 99 ("Brisk Otter 42"), at most 16
// characters, picked by the random number given.
std::string pseudonymFrom(std::uint64_t random);

}  // namespace server
