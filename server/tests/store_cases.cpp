#include "server/tests/store_cases.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "server/store/sqlite_store.h"

namespace server_test {

std::vector<StoreCase> storeCases() {
  std::vector<StoreCase> cases;
  const auto folder =
      std::filesystem::temp_directory_path() / ("talverin-stores-" + std::to_string(::getpid()));
  cases.push_back(StoreCase{"sqlite", folder.string(), "", ""});
  return cases;
}

StoreUnderTest openStore(const StoreCase& c) {
  std::filesystem::create_directories(c.sqliteFolder);
  auto store = std::make_shared<server::SqliteStore>(c.sqliteFolder + "/boards.sqlite");
  return StoreUnderTest{store, store};
}

}  // namespace server_test
