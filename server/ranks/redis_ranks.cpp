/*
 * Keeps the ranks in Redis over a single hiredis connection. A call takes the mutex, gets a live
 * connection, sends its command and wraps what comes back in a Reply, which frees it or throws;
 * the mutex is held until the reply is read, because threads cannot share a hiredis context
 * unguarded. The scripts change the sorted set and the player hash together, so that a player has
 * one member at most. memberOf and keyOf turn a BoardKey into a member and back, so their layouts
 * must change together.
 */
#include "server/ranks/redis_ranks.h"

#include <hiredis.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace server {

namespace {

// KEYS: set, members. ARGV: player, value, member. Keeps the new member only where it ranks first.
constexpr const char* kUpsert = R"(
local old = redis.call('HGET', KEYS[2], ARGV[1])
if old then
  local score = tonumber(redis.call('ZSCORE', KEYS[1], old))
  local value = tonumber(ARGV[2])
  if score and (score > value or (score == value and old >= ARGV[3])) then return 0 end
  redis.call('ZREM', KEYS[1], old)
end
redis.call('ZADD', KEYS[1], ARGV[2], ARGV[3])
redis.call('HSET', KEYS[2], ARGV[1], ARGV[3])
return 1)";

// KEYS: set, members. ARGV: player.
constexpr const char* kRemove = R"(
local old = redis.call('HGET', KEYS[2], ARGV[1])
if old then
  redis.call('ZREM', KEYS[1], old)
  redis.call('HDEL', KEYS[2], ARGV[1])
end
return 0)";

// KEYS: set, members. ARGV: player. Answers {position, score, member} or nothing.
constexpr const char* kFind = R"(
local member = redis.call('HGET', KEYS[2], ARGV[1])
if not member then return nil end
local position = redis.call('ZREVRANK', KEYS[1], member)
if not position then return nil end
return {position, redis.call('ZSCORE', KEYS[1], member), member})";

// KEYS: set. ARGV: value, member. Where the page after this entry starts, whether it is there or not.
constexpr const char* kPositionAfter = R"(
local added = redis.call('ZADD', KEYS[1], 'NX', ARGV[1], ARGV[2])
local position = redis.call('ZREVRANK', KEYS[1], ARGV[2])
if added == 1 then
  redis.call('ZREM', KEYS[1], ARGV[2])
  return position
end
return position + 1)";

// Ten digits, to match the width memberOf prints and keyOf cuts off. Another value would misread
// the members already stored.
constexpr std::int64_t kLatestTime = 9999999999;

// The sorted set's name; the hash and the built marker add a suffix to it. Processes share ranks
// only while they form the same names.
std::string setKey(Board board, std::string_view period) {
  return "talverin:ranks:" + std::string(boardName(board)) + ":" + std::string(period);
}
std::string membersKey(Board board, std::string_view period) { return setKey(board, period) + ":members"; }
std::string builtKey(Board board, std::string_view period) { return setKey(board, period) + ":built"; }

// Members sort in reverse order among equal scores: the time and the id are stored inverted, so the
// earlier time and then the lower id come first.
std::string memberOf(const BoardKey& key) {
  char time[24];
  // Zero-padded to a fixed width so that comparing text compares numbers. A time of 1700000000
  // becomes 8299999999 and one a minute later 8299999939, so in reverse order the earlier one
  // comes first. Times outside the range are clamped, which keeps the width at ten.
  std::snprintf(time, sizeof time, "%010lld",
                static_cast<long long>(kLatestTime - std::clamp<std::int64_t>(key.at, 0, kLatestTime)));
  std::string id = playerKeyText(key.player);
  // Swaps each hex digit for 15 minus itself, so 0 becomes f and a becomes 5. Doing it twice gives
  // the digit back, which is why keyOf uses the same line. Letters must be lower case.
  for (char& c : id) c = "fedcba9876543210"[c <= '9' ? c - '0' : c - 'a' + 10];
  return time + id;
}

std::optional<BoardKey> keyOf(const std::string& member, std::int64_t value) {
  // Ten digits of time and 32 of id; anything else was not made by memberOf.
  if (member.size() != 42) return std::nullopt;
  std::string id = member.substr(10);
  for (char& c : id) c = "fedcba9876543210"[c <= '9' ? c - '0' : c - 'a' + 10];
  auto player = parsePlayerKey(id);
  if (!player) return std::nullopt;
  return BoardKey{value, kLatestTime - std::strtoll(member.substr(0, 10).c_str(), nullptr, 10), *player};
}

// Scores arrive as text, while positions and counts arrive as integers.
std::int64_t wholeNumber(const redisReply* r) {
  if (r->type == REDIS_REPLY_INTEGER) return r->integer;
  return std::strtoll(r->str, nullptr, 10);
}

// How long a day's or week's set outlives its period.
int lifetimeSeconds(std::string_view period) {
  // 0 means no expiry. The time runs from markBuilt, not from the period's end: a set built as its
  // day begins lasts two days beyond it, and a week's set built on Monday lasts eight days beyond
  // its week.
  if (period.empty() || period == "all") return 0;
  return period[0] == 'd' ? 3 * 86400 : 15 * 86400;
}

}  // namespace

// One reply, freed with the object; a failed command or a lost connection throws.
struct RedisRanks::Reply {
  redisReply* r = nullptr;
  explicit Reply(void* reply, redisContext* c) : r(static_cast<redisReply*>(reply)) {
    if (!r) throw std::runtime_error(std::string("redis: ") + (c && c->errstr[0] ? c->errstr : "no reply"));
    if (r->type == REDIS_REPLY_ERROR) {
      // The destructor does not run when a constructor throws, so the reply is freed here, after
      // its text has been copied.
      std::string why = r->str;
      freeReplyObject(r);
      r = nullptr;
      throw std::runtime_error("redis: " + why);
    }
  }
  ~Reply() {
    if (r) freeReplyObject(r);
  }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
};

RedisRanks::RedisRanks(const std::string& address) {
  const auto colon = address.rfind(':');
  host_ = address.substr(0, colon);
  // Without a colon the whole address is the host and the port is Redis's usual 6379. Connecting
  // right away makes an unreachable server fail at construction.
  port_ = colon == std::string::npos ? 6379 : std::atoi(address.c_str() + colon + 1);
  std::lock_guard lock(mutex_);
  connection();
}

RedisRanks::~RedisRanks() {
  if (context_) redisFree(context_);
}

// Call with mutex_ held. hiredis leaves err set once a connection has failed and the context
// cannot be used again, so it is freed and a new one opened by the next call. After a failed
// connect context_ is null, so the destructor has nothing to free twice.
redisContext* RedisRanks::connection() {
  if (context_ && context_->err == 0) return context_;
  if (context_) redisFree(context_);
  context_ = redisConnect(host_.c_str(), port_);
  if (!context_ || context_->err) {
    const std::string why = context_ ? context_->errstr : "out of memory";
    if (context_) redisFree(context_);
    context_ = nullptr;
    throw std::runtime_error("redis: cannot connect to " + host_ + ":" + std::to_string(port_) + ": " + why);
  }
  return context_;
}

bool RedisRanks::isBuilt(Board board, std::string_view period) {
  std::lock_guard lock(mutex_);
  auto* c = connection();
  Reply r(redisCommand(c, "EXISTS %s", builtKey(board, period).c_str()), c);
  return r.r->integer == 1;
}

void RedisRanks::markBuilt(Board board, std::string_view period) {
  std::lock_guard lock(mutex_);
  auto* c = connection();
  Reply set(redisCommand(c, "SET %s 1", builtKey(board, period).c_str()), c);
  if (const int seconds = lifetimeSeconds(period)) {
    for (const std::string& key : {setKey(board, period), membersKey(board, period), builtKey(board, period)})
      Reply expire(redisCommand(c, "EXPIRE %s %d", key.c_str(), seconds), c);
  }
}

void RedisRanks::upsert(Board board, std::string_view period, const BoardKey& key) {
  // Takes no lock here: upsertMany does, and a std::mutex cannot be locked twice by one thread.
  upsertMany(board, period, {key});
}

void RedisRanks::upsertMany(Board board, std::string_view period, const std::vector<BoardKey>& keys) {
  if (keys.empty()) return;
  std::lock_guard lock(mutex_);
  auto* c = connection();
  const std::string set = setKey(board, period), members = membersKey(board, period);
  for (const BoardKey& key : keys) {
    const std::string player = playerKeyText(key.player), value = std::to_string(key.value),
                      member = memberOf(key);
    // Only queues the command; the first redisGetReply sends the batch, which saves a round trip
    // per key. hiredis passes each %s as one argument whatever spaces it holds, so the script
    // stays whole. Each key's script is atomic, the batch is not.
    redisAppendCommand(c, "EVAL %s 2 %s %s %s %s %s", kUpsert, set.c_str(), members.c_str(), player.c_str(),
                       value.c_str(), member.c_str());
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    void* reply = nullptr;
    redisGetReply(c, &reply);
    Reply r(reply, c);
  }
}

void RedisRanks::remove(Board board, std::string_view period, const PlayerKey& player) {
  std::lock_guard lock(mutex_);
  auto* c = connection();
  Reply r(redisCommand(c, "EVAL %s 2 %s %s %s", kRemove, setKey(board, period).c_str(),
                       membersKey(board, period).c_str(), playerKeyText(player).c_str()),
          c);
}

std::optional<Placed> RedisRanks::find(Board board, std::string_view period, const PlayerKey& player) {
  std::lock_guard lock(mutex_);
  auto* c = connection();
  Reply r(redisCommand(c, "EVAL %s 2 %s %s %s", kFind, setKey(board, period).c_str(),
                       membersKey(board, period).c_str(), playerKeyText(player).c_str()),
          c);
  // The script's nil, for a player without a place, is not an array and ends here.
  if (r.r->type != REDIS_REPLY_ARRAY || r.r->elements != 3) return std::nullopt;
  auto key = keyOf(r.r->element[2]->str, wholeNumber(r.r->element[1]));
  if (!key) return std::nullopt;
  return Placed{static_cast<std::size_t>(r.r->element[0]->integer) + 1, *key};
}

std::vector<Placed> RedisRanks::range(Board board, std::string_view period, std::size_t from,
                                      std::size_t count) {
  std::vector<Placed> placed;
  // ZREVRANGE includes its last index, so a count of 0 cannot be expressed: from 0 it would wrap
  // below zero.
  if (count == 0) return placed;
  std::lock_guard lock(mutex_);
  auto* c = connection();
  const std::string first = std::to_string(from), last = std::to_string(from + count - 1);
  Reply r(redisCommand(c, "ZREVRANGE %s %s %s WITHSCORES", setKey(board, period).c_str(), first.c_str(),
                       last.c_str()),
          c);
  // The reply is flat: member, score, member, score.
  for (std::size_t i = 0; i + 1 < r.r->elements; i += 2) {
    auto key = keyOf(r.r->element[i]->str, wholeNumber(r.r->element[i + 1]));
    if (key) placed.push_back(Placed{from + placed.size() + 1, *key});
  }
  return placed;
}

std::size_t RedisRanks::positionAfter(Board board, std::string_view period, const BoardKey& key) {
  std::lock_guard lock(mutex_);
  auto* c = connection();
  const std::string value = std::to_string(key.value), member = memberOf(key);
  // The entry may have gone since the cursor was made, so the script adds it briefly to learn its
  // place; being one script, no other client sees it. With three entries ahead the answer is 3 if
  // it was absent and 4 if it is there, as the page must then skip it.
  Reply r(redisCommand(c, "EVAL %s 1 %s %s %s", kPositionAfter, setKey(board, period).c_str(), value.c_str(),
                       member.c_str()),
          c);
  return static_cast<std::size_t>(r.r->integer);
}

}  // namespace server
