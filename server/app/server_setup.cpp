/*
 * Turns command-line words into options, then options into the stores, ranks and signer the server
 * runs on. Parsing opens nothing and stops at the first bad argument, leaving a message for the
 * caller. Building expects options that passed parsing, since it relies on a data folder being
 * named and on the thread count, which also sizes the PostgreSQL connection pools.
 */
#include "server/app/server_setup.h"

#include <sys/stat.h>

#include <stdexcept>

#include "frontends/headless/lib/journal.h"
#include "server/ranks/memory_ranks.h"
#include "server/ranks/redis_ranks.h"
#include "server/store/postgres_store.h"
#include "server/store/sqlite_store.h"
#include "server/wire/requests.h"

namespace server {

namespace {

// Accepts only text that is a number to its last character, and leaves `into` untouched on
// failure. Empty text needs its own test because strtod stops at the terminator there too. The
// negated comparison also refuses NaN, and the upper bound refuses infinity.
bool takeNumber(const std::string& text, double lowest, double* into) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(v >= lowest) || v > 1e9) return false;
  *into = v;
  return true;
}

}  // namespace

std::string serverUsage() {
  return "usage: talverin-server --data-dir DIR [--host ADDRESS] [--port N] [--threads N]\n"
         "         [--postgres CONNINFO [--postgres-read CONNINFO]] [--redis HOST:PORT]\n"
         "         [--settings-dir DIR] [--address-rate PER_SECOND] [--player-rate PER_SECOND]\n"
         "         [--trusted-proxy ADDRESS] [--quiet]\n";
}

// `error` must not be null, as every failure writes to it. A repeated option overwrites the
// earlier value.
std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& args, std::string* error) {
  ServerOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--quiet") {
      o.http.logRequests = false;
      continue;
    }
    // The next word is taken as the value whatever it looks like, so "--host --quiet" sets the
    // host to "--quiet".
    if (i + 1 >= args.size()) return *error = name + " needs a value", std::nullopt;
    const std::string& value = args[++i];
    double number = 0;
    if (name == "--data-dir") {
      o.dataDir = value;
    } else if (name == "--host") {
      o.http.host = value;
    } else if (name == "--port" || name == "--threads") {
      // Ports run from 0 to 65535 and threads from 1 to 256.
      auto n = parseBoundedInt(value, name == "--port" ? 0 : 1, name == "--port" ? 65535 : 256);
      if (!n) return *error = name + " takes a whole number", std::nullopt;
      (name == "--port" ? o.http.port : o.http.threads) = *n;
    } else if (name == "--postgres") {
      o.postgres = value;
    } else if (name == "--postgres-read") {
      o.postgresRead = value;
    } else if (name == "--redis") {
      o.redis = value;
    } else if (name == "--trusted-proxy") {
      o.http.trustedProxy = value;
    } else if (name == "--settings-dir") {
      o.settingsDir = value;
    } else if ((name == "--address-rate" || name == "--player-rate") && takeNumber(value, 0.001, &number)) {
      auto& rate = name == "--address-rate" ? o.http.addressPerSecond : o.http.playerPerSecond;
      auto& burst = name == "--address-rate" ? o.http.addressBurst : o.http.playerBurst;
      rate = number;
      // The burst is three times the rate but at least 1: a rate of 10 gives 30, while 0.1 gives 1
      // instead of 0.3.
      burst = std::max(1.0, 3 * number);
    } else {
      // A rate option whose number was refused also lands here, hence the double wording.
      return *error = "unknown option or bad value: " + name + " " + value, std::nullopt;
    }
  }
  // Checks across options wait until the loop ends, so their order on the command line doesn't
  // matter.
  if (o.dataDir.empty()) return *error = "--data-dir is required", std::nullopt;
  if (!o.postgresRead.empty() && o.postgres.empty())
    return *error = "--postgres-read needs --postgres", std::nullopt;
  return o;
}

ServerParts makeServerParts(const ServerOptions& options) {
  ::mkdir(options.dataDir.c_str(), 0700);
  ServerParts parts{nullptr, nullptr, nullptr, nullptr, TicketSigner::fromDataDir(options.dataDir), {}};
  // A connection per request thread, so none waits for another's.
  const int connections = options.http.threads;
  if (options.postgres.empty())
    parts.writes = std::make_unique<SqliteStore>(options.dataDir + "/boards.sqlite");
  else
    parts.writes = std::make_unique<PostgresStore>(options.postgres, false, connections);
  if (!options.postgresRead.empty())
    parts.readStandby = std::make_unique<PostgresStore>(options.postgresRead, true, connections);
  // A borrowed pointer to whichever store serves reads. It stays valid when the parts are moved,
  // because the store itself stays put on the heap.
  parts.reads = parts.readStandby ? parts.readStandby.get() : parts.writes.get();
  if (options.redis.empty())
    parts.ranks = std::make_unique<MemoryRanks>();
  else
    parts.ranks = std::make_unique<RedisRanks>(options.redis);
  parts.config.settingsFiles = headless::settingsFilesOf(options.settingsDir);
  return parts;
}

}  // namespace server
