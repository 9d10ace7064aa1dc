/*
 * Draws random ids, hashes bytes and signs tickets with libsodium. fromDataDir makes or reads the
 * key, and the signer it returns holds it for sign and verify. Both build the same text from a
 * ticket, so changing that text makes signatures already given out fail.
 */
#include "server/service/secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace server {

namespace {

std::string hexOf(const unsigned char* bytes, std::size_t n) {
  // sodium_bin2hex also writes a closing zero, hence one char more, dropped again below: 16 bytes
  // need 33 chars and give 32.
  std::string text(n * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, n);
  text.pop_back();
  return text;
}

void startSodium() {
  // A repeated call returns 1, which is no failure, so each function can start the library for
  // itself.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// What a ticket's signature covers: every field the client is held to.
std::string signedText(const Ticket& t) {
  // The separators keep neighbouring numbers apart: 12 then 3 and 1 then 23 would otherwise sign
  // the same text.
  return t.runId + "|" + t.playerId + "|" + std::to_string(t.seed) + "|" + std::to_string(t.clockStart) +
         "|" + std::to_string(t.issuedAt) + "|" + std::to_string(t.expiresAt);
}

// A read may return fewer bytes than asked for, so it goes on until n are in; an end of file
// before that counts as failure.
bool readWhole(int fd, unsigned char* into, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, into + got, n - got);
    if (r <= 0) return false;
    got += static_cast<std::size_t>(r);
  }
  return true;
}

}  // namespace

std::string randomHex(std::size_t bytes) {
  startSodium();
  std::vector<unsigned char> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  return hexOf(raw.data(), raw.size());
}

std::uint64_t randomNumber() {
  startSodium();
  std::uint64_t n = 0;
  randombytes_buf(&n, sizeof n);
  return n;
}

std::string digestHex(std::string_view bytes) {
  unsigned char out[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(out, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return hexOf(out, sizeof out);
}

TicketSigner TicketSigner::fromDataDir(const std::string& dataDir) {
  startSodium();
  const std::string path = dataDir + "/ticket.key";
  std::string key(crypto_auth_KEYBYTES, '\0');
  auto* raw = reinterpret_cast<unsigned char*>(key.data());
  // O_EXCL lets a single process make the file; another finds EEXIST and goes on to read the key,
  // so an existing key is not overwritten.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    crypto_auth_keygen(raw);
    const bool written = ::write(fd, raw, key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) throw std::runtime_error("cannot write the signing key " + path);
    return TicketSigner(std::move(key));
  }
  if (errno != EEXIST)
    throw std::runtime_error("cannot make the signing key " + path + ": " + std::strerror(errno));
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // The size must match exactly and the group and other bits must be clear: mode 0640 leaves 040
  // and is refused.
  const bool read = fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size == static_cast<off_t>(key.size()) &&
                    (info.st_mode & 077) == 0 && readWhole(fd, raw, key.size());
  if (fd >= 0) ::close(fd);
  if (!read)
    throw std::runtime_error("the signing key " + path + " is not " + std::to_string(key.size()) +
                             " bytes readable by its owner only");
  return TicketSigner(std::move(key));
}

std::string TicketSigner::sign(const Ticket& ticket) const {
  const std::string text = signedText(ticket);
  unsigned char mac[crypto_auth_BYTES];
  crypto_auth(mac, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
              reinterpret_cast<const unsigned char*>(key_.data()));
  return hexOf(mac, sizeof mac);
}

bool TicketSigner::verify(const Ticket& ticket) const {
  const std::string text = signedText(ticket);
  unsigned char mac[crypto_auth_BYTES];
  // The length is checked first so that the decoded bytes fill mac exactly; a character that is
  // not hex makes the decoding fail. The comparison itself is left to libsodium, which does it in
  // constant time.
  if (ticket.signature.size() != 2 * sizeof mac ||
      sodium_hex2bin(mac, sizeof mac, ticket.signature.data(), ticket.signature.size(), nullptr, nullptr,
                     nullptr) != 0)
    return false;
  return crypto_auth_verify(mac, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                            reinterpret_cast<const unsigned char*>(key_.data())) == 0;
}

}  // namespace server
