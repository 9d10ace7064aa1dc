// Ranks shared by several server processes: one Redis sorted set per board and period, scored by
// value, with members that order ties (earlier first, then by id) and a hash from each player to
// their member. Changes run as Lua scripts, so each is atomic. A marker key says a set was built
// from the store; when Redis has lost it (a restart, a flush) the next read builds it again.
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "server/ranks/ranks.h"

struct redisContext;

namespace server {

class RedisRanks : public Ranks {
 public:
  // Connects to HOST:PORT; throws std::runtime_error when it cannot.
  explicit RedisRanks(const std::string& address);
  ~RedisRanks() override;
  RedisRanks(const RedisRanks&) = delete;
  RedisRanks& operator=(const RedisRanks&) = delete;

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
  struct Reply;
  redisContext* connection();

  std::string host_;
  int port_ = 0;
  std::mutex mutex_;
  redisContext* context_ = nullptr;
};

}  // namespace server
