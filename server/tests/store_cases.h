// The stores every contract test runs against: SQLite always; PostgreSQL, and PostgreSQL read
// through its streaming standby, when scripts/test-server.sh has started them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace server_test {

// A store to write to and the one its reads go to (the same, or a standby of it).
struct StoreUnderTest {
  std::shared_ptr<server::Store> writes;
  std::shared_ptr<server::Store> reads;
};

struct StoreCase {
  std::string name;
  std::string sqliteFolder;  // for SQLite: the folder its file is made in
  std::string primary;       // for PostgreSQL: the primary's connection string
  std::string standby;       // and its standby's, when reads go there
};

std::vector<StoreCase> storeCases();
StoreUnderTest openStore(const StoreCase& c);
// Removes what opening it made on disk (SQLite's folder).
void closeStore(const StoreCase& c);

}  // namespace server_test
