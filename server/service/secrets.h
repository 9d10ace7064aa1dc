// Random ids and tokens, token digests, and the ticket signature (libsodium).
#pragma once
#include <string>
#include <string_view>

#include "server/store/store.h"

namespace server {

// Hex of that many random bytes from the system's generator.
std::string randomHex(std::size_t bytes);
// A random 64-bit number from the same generator.
std::uint64_t randomNumber();
// SHA-256 of the bytes, in hex: tokens are kept only this way, journals are compared this way.
std::string digestHex(std::string_view bytes);

// The server's signing key, made at the first start into the data folder (readable by its owner
// only) and read from there afterwards. Never logged, never built in.
class TicketSigner {
 public:
  // Reads or makes <dataDir>/ticket.key; throws std::runtime_error when it cannot.
  static TicketSigner fromDataDir(const std::string& dataDir);
  std::string sign(const Ticket& ticket) const;
  bool verify(const Ticket& ticket) const;

 private:
  explicit TicketSigner(std::string key) : key_(std::move(key)) {}
  std::string key_;
};

}  // namespace server
