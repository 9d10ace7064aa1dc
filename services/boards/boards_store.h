// Where the boards client keeps what must outlive a launch: the player (id and token), a spare
// ticket and the runs waiting to go. Named texts; a folder of private files on desktop and
// headless, the page's localStorage on the web, memory in tests and without a data folder.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class BoardsStore {
 public:
  virtual ~BoardsStore() = default;
  virtual std::optional<std::string> read(std::string_view name) = 0;
  virtual bool write(std::string_view name, std::string_view text) = 0;
  virtual void remove(std::string_view name) = 0;
  // Every name held, in byte order.
  virtual std::vector<std::string> names() = 0;
};

class MemoryBoardsStore : public BoardsStore {
 public:
  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  void remove(std::string_view name) override;
  std::vector<std::string> names() override;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

// Files in a folder of their own (made 0700); names are the client's own, never a path.
class FolderBoardsStore : public BoardsStore {
 public:
  explicit FolderBoardsStore(std::string folder);
  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  void remove(std::string_view name) override;
  std::vector<std::string> names() override;

 private:
  std::string pathOf(std::string_view name) const;
  std::string folder_;
  bool usable_ = false;
};

}  // namespace services
