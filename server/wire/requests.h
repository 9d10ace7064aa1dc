// The parsers of what a request carries: JSON bodies, query values and the bearer token.
// Each takes any bytes and answers with the value or nothing (and why, for the player).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Bodies other than journals are at most this long.
inline constexpr std::size_t kMaxBodyBytes = 64u << 10;
// A journal is at most this long.
inline constexpr std::size_t kMaxJournalBytes = 1u << 20;

// A player's changes: POST /v1/players takes a pseudonym, PATCH /v1/players/me also "public".
struct PlayerChanges {
  std::optional<std::string> pseudonym;  // already cleaned
  std::optional<bool> isPublic;
};

// Why a body was refused: an error code of the API and plain words.
struct Refusal {
  std::string code;
  std::string message;
};

// An empty body reads as {}. Unknown members are refused, so a misspelt one is not silently lost.
std::optional<PlayerChanges> parsePlayerChanges(std::string_view body, bool allowPublic, Refusal* why);
// A whole number from lowest to highest, written in plain decimal digits.
std::optional<int> parseBoundedInt(std::string_view text, int lowest, int highest);
// "Bearer <64 lowercase hex digits>".
std::optional<std::string> parseBearer(std::string_view header);
// A run id: 32 lowercase hex digits.
bool isRunId(std::string_view text);

inline constexpr const char* kUnknownCode =
    "This code is not known or has expired: check it, or make a new one on your other device.";
// A claim's body, {"code": "..."}: the code in upper case without its dashes and spaces, when it is
// one (typed in either case, grouped or not; platform::validTransferCode).
std::optional<std::string> parseClaim(std::string_view body, Refusal* why);

}  // namespace server
