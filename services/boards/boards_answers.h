// The server's answers, read from their JSON: a ticket, a verified run, a board's entries and the
// plain words of a refusal. Anything malformed reads as nothing; nothing here trusts the server's
// text further than showing it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/public_boards.h"

namespace services {

struct PlayerIdentity {
  std::string playerId;  // 32 hex
  std::string token;     // 64 hex, a secret: never logged
  std::string pseudonym;
  bool isPublic = false;
};

struct RunTicket {
  std::string runId;  // 32 hex
  std::uint32_t seed = 0;
  std::string clockStart;      // ISO-8601 UTC
  std::int64_t expiresAt = 0;  // unix seconds
};

// A run's answer: verified with what the server's replay counted, or refused with why.
struct RunVerdict {
  std::string runId;
  bool verified = false;
  long long score = 0;
  long long round = 0;
  std::optional<int> scoreRankAll, roundRankAll;
  std::string refusalCode;
  std::string words;  // the refusal in plain words, empty when verified
};

bool isHexId(std::string_view text, std::size_t length);

std::optional<PlayerIdentity> readPlayer(std::string_view body, const PlayerIdentity* known = nullptr);
std::optional<RunTicket> readTicket(std::string_view body);
std::optional<RunVerdict> readVerified(std::string_view body);
// Entries of a board or of the players around the player; `me` marks the player's own.
std::optional<std::vector<platform::PublicEntry>> readEntries(std::string_view body, std::string_view me);

// The error code and the words of a 4xx/5xx answer; the words fall back to the game's own for the
// code (or for the status) when the server sent none a player could read.
struct Refusal {
  std::string code;
  std::string words;
};
Refusal readRefusal(int status, std::string_view body);

}  // namespace services
