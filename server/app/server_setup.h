// The server's command line, and the parts it starts from it: the stores, the ranks, the key and
// the verification settings.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/http/http_api.h"
#include "server/ranks/ranks.h"
#include "server/service/boards_service.h"
#include "server/store/store.h"

namespace server {

struct ServerOptions {
  std::string dataDir;
  std::string postgres;      // empty: SQLite in the data folder
  std::string postgresRead;  // a standby for the boards' reads
  std::string redis;         // HOST:PORT; empty: ranks in memory (one process only)
  std::string settingsDir;   // the settings files journals must carry
  HttpConfig http;
};

std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& args, std::string* error);
std::string serverUsage();

struct ServerParts {
  std::unique_ptr<Store> writes;
  std::unique_ptr<Store> readStandby;  // when reads go elsewhere
  Store* reads = nullptr;
  std::unique_ptr<Ranks> ranks;
  TicketSigner signer;
  ServiceConfig config;
};

// Opens everything the options name; throws std::runtime_error (or StoreError) when it cannot.
ServerParts makeServerParts(const ServerOptions& options);

}  // namespace server
