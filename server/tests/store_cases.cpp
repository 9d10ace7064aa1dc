/*
 * Picks the stores to test from the environment, opens one on demand and cleans up after it. A
 * case with a primary connection string means PostgreSQL, one without means SQLite. Closing
 * removes only SQLite's folder, so what tests write to PostgreSQL stays there.
 */
#include "server/tests/store_cases.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "server/store/postgres_store.h"
#include "server/store/sqlite_store.h"

namespace server_test {

std::vector<StoreCase> storeCases() {
  std::vector<StoreCase> cases;
  const auto folder =
      std::filesystem::temp_directory_path() / ("talverin-stores-" + std::to_string(::getpid()));
  // The folder is only named here, with the PID to keep test processes apart; openStore creates
  // it.
  cases.push_back(StoreCase{"sqlite", folder.string(), "", ""});
  const char* primary = std::getenv("TALVERIN_TEST_PG");
  const char* standby = std::getenv("TALVERIN_TEST_PG_STANDBY");
  if (primary) cases.push_back(StoreCase{"postgres", "", primary, ""});
  if (primary && standby) cases.push_back(StoreCase{"postgres_standby", "", primary, standby});
  return cases;
}

StoreUnderTest openStore(const StoreCase& c) {
  if (!c.primary.empty()) {
    auto writes = std::make_shared<server::PostgresStore>(c.primary, false, 1);
    // Without a standby both pointers share one store, so reads see the writes directly.
    if (c.standby.empty()) return StoreUnderTest{writes, writes};
    return StoreUnderTest{writes, std::make_shared<server::PostgresStore>(c.standby, true, 1)};
  }
  std::filesystem::create_directories(c.sqliteFolder);
  auto store = std::make_shared<server::SqliteStore>(c.sqliteFolder + "/boards.sqlite");
  return StoreUnderTest{store, store};
}

void closeStore(const StoreCase& c) {
  if (!c.sqliteFolder.empty()) std::filesystem::remove_all(c.sqliteFolder);
}

}  // namespace server_test
