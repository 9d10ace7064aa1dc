// Ranks in this process's memory: for a server that runs alone. Only the periods in use are kept:
// building a day or week drops the board's earlier ones.
#pragma once
#include <map>
#include <set>
#include <shared_mutex>
#include <string>

#include "server/ranks/ordered_board.h"
#include "server/ranks/ranks.h"

namespace server {

class MemoryRanks : public Ranks {
 public:
  bool isBuilt(Board board, std::string_view period) override;
  void markBuilt(Board board, std::string_view period) override;
  void upsert(Board board, std::string_view period, const BoardKey& key) override;
  void upsertMany(Board board, std::string_view period, const std::vector<BoardKey>& keys) override;
  void remove(Board board, std::string_view period, const PlayerKey& player) override;
  std::optional<Placed> find(Board board, std::string_view period, const PlayerKey& player) override;
  std::vector<Placed> range(Board board, std::string_view period, std::size_t from,
                            std::size_t count) override;
  std::size_t positionAfter(Board board, std::string_view period, const BoardKey& key) override;

 private:
  using Name = std::pair<Board, std::string>;
  const OrderedBoard* board(Board board, std::string_view period) const;

  std::shared_mutex mutex_;
  std::map<Name, OrderedBoard, std::less<>> boards_;
  std::set<Name, std::less<>> built_;
};

}  // namespace server
