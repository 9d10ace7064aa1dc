// The boards: a page from the top, and the players around one.
#include "server/service/boards_service.h"
#include "server/service/periods.h"

namespace server {

namespace {

// Bounds the memory a rebuild holds at once: 25000 entries go over as 10000, 10000 and 5000.
constexpr std::size_t kRebuildBatch = 10000;

}  // namespace

void BoardsService::ensureBuilt(Board board, const std::string& period) {
  if (ranks_.isBuilt(board, period)) return;
  std::lock_guard lock(buildMutex_);
  // Asked again under the lock, since another thread may have finished the build while this one
  // waited. The lock covers this process only; another process may build the same period, and
  // upserting an entry twice leaves its place as it was.
  if (ranks_.isBuilt(board, period)) return;
  std::vector<BoardKey> batch;
  reads_.forEachPublicEntry(board, period, [&](const Entry& e) {
    if (auto key = parsePlayerKey(e.playerId)) batch.push_back(BoardKey{e.value, e.at, *key});
    if (batch.size() >= kRebuildBatch) {
      ranks_.upsertMany(board, period, batch);
      batch.clear();
    }
  });
  // The remainder, possibly empty. The mark comes last, so a build that throws midway stays
  // unmarked and the next read starts it again.
  ranks_.upsertMany(board, period, batch);
  ranks_.markBuilt(board, period);
}

namespace {

eng::Json entriesJson(const std::vector<Placed>& placed, Store& names) {
  std::vector<std::string> ids;
  ids.reserve(placed.size());
  for (const Placed& p : placed) ids.push_back(playerKeyText(p.key.player));
  // One lookup for the whole page instead of one per player. A player without a pseudonym is left
  // out, so the list can be shorter than placed and its ranks can have a gap.
  const auto pseudonyms = names.pseudonyms(ids);
  eng::Json entries = eng::Json::array();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    auto name = pseudonyms.find(ids[i]);
    if (name == pseudonyms.end()) continue;  // deleted since it was ranked
    eng::Json e = eng::Json::object();
    e.set("rank", static_cast<double>(placed[i].rank));
    e.set("playerId", ids[i]);
    e.set("pseudonym", name->second);
    e.set("value", static_cast<double>(placed[i].key.value));
    e.set("at", static_cast<double>(placed[i].key.at));
    entries.push(std::move(e));
  }
  return entries;
}

eng::Json boardHead(Board board, Span span) {
  return eng::Json::object().with("board", boardName(board)).with("span", spanName(span));
}

}  // namespace

Answer BoardsService::board(Board board, Span span, int limit, std::string_view cursor) {
  const std::string period = periodOf(span, now_());
  ensureBuilt(board, period);
  std::size_t from = 0;
  if (!cursor.empty()) {
    // A cursor carries the last entry's key, not a position, so entries that arrive above it
    // between two pages do not make the next page repeat any.
    auto key = parseCursor(cursor);
    if (!key) return errorAnswer(400, "bad_cursor", "The page asked for does not exist.");
    from = ranks_.positionAfter(board, period, *key);
  }
  // One entry more than the page shows tells whether another page follows. With a limit of 20, a
  // 21st entry is dropped again and only sets nextCursor.
  auto placed = ranks_.range(board, period, from, static_cast<std::size_t>(limit) + 1);
  const bool more = placed.size() > static_cast<std::size_t>(limit);
  if (more) placed.pop_back();
  eng::Json json = boardHead(board, span);
  json.set("entries", entriesJson(placed, reads_));
  // Taken from placed rather than from the JSON, so the next page starts correctly even if the
  // last player was left out. It is null on the last page.
  json.set("nextCursor", more ? eng::Json(cursorText(placed.back().key)) : eng::Json());
  return Answer{200, std::move(json)};
}

Answer BoardsService::around(const Player& player, Board board, Span span, int n) {
  const std::string period = periodOf(span, now_());
  ensureBuilt(board, period);
  eng::Json json = boardHead(board, span);
  auto key = parsePlayerKey(player.id);
  // A player who is not public is never looked up and gets the same answer as one without an
  // entry: an empty list and a null me.
  auto me = player.isPublic && key ? ranks_.find(board, period, *key) : std::nullopt;
  if (!me) {
    json.set("entries", eng::Json::array());
    json.set("me", eng::Json());
    return Answer{200, std::move(json)};
  }
  const std::size_t position = me->rank - 1;
  // Stops at the top of the board. Position 10 with n 5 starts at 5 and asks for 11 entries;
  // position 2 starts at 0 and asks for 8, so five still follow the player.
  const std::size_t from =
      position >= static_cast<std::size_t>(n) ? position - static_cast<std::size_t>(n) : 0;
  json.set("entries",
           entriesJson(ranks_.range(board, period, from, position - from + 1 + static_cast<std::size_t>(n)),
                       reads_));
  json.set("me", eng::Json::object()
                     .with("rank", static_cast<double>(me->rank))
                     .with("value", static_cast<double>(me->key.value)));
  return Answer{200, std::move(json)};
}

}  // namespace server
