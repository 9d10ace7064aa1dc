/*
 * Reads the boards server's answers into the types the game uses, checking types, ranges and
 * lengths on the way. Each reader first needs the body to be a JSON object. An identity or ticket
 * with a bad required field is refused whole, whereas a bad board entry is skipped and a verdict's
 * missing numbers get defaults. A refusal is different: it always yields some words to show,
 * whatever the body holds.
 */
#include "services/boards/boards_answers.h"

#include <cmath>

#include "engine/core/json.h"

namespace services {

namespace {

std::optional<eng::Json> object(std::string_view body) {
  auto json = eng::Json::parse(body);
  if (!json || !json->isObject()) return std::nullopt;
  return json;
}

// The range is checked before the cast, because converting a double that does not fit a long long
// is undefined. The callers' bounds stay below 2^53 (about 9.007e15), where a double holds each
// whole number exactly.
std::optional<long long> whole(const eng::Json& v, double least, double most) {
  if (!v.isNumber()) return std::nullopt;
  const double d = v.asNumber();
  if (!std::isfinite(d) || std::floor(d) != d || d < least || d > most) return std::nullopt;
  return static_cast<long long>(d);
}

// The upper bound of 2e9 is below the largest 32-bit int, 2147483647, so the cast keeps the value.
// A missing or odd rank gives nothing, not zero.
std::optional<int> rank(const eng::Json& ranks, const char* board) {
  auto r = whole(ranks.get(board).get("all"), 1, 2e9);
  if (!r) return std::nullopt;
  return static_cast<int>(*r);
}

// A text the screen may show: printable ASCII or UTF-8, one line, not too long.
bool showable(const std::string& text) {
  // The limit counts bytes, so a name in multi-byte UTF-8 reaches it with fewer characters.
  if (text.empty() || text.size() > 200) return false;
  // Unsigned matters: as signed chars, the bytes of UTF-8 letters would be negative and fail the
  // test for control characters.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

struct CodeWords {
  std::string_view code;
  const char* words;
};

// The game's own words for every refusal the server names.
constexpr CodeWords kWords[] = {
    {"bad_journal", "This run's record could not be read."},
    {"too_large", "This run's record is too large to check."},
    {"too_long", "This run is too long to check."},
    {"seed_mismatch", "This run did not start as the server set it up."},
    {"clock_mismatch", "This run did not start at the time the server set."},
    {"ticket_used", "This run was already sent."},
    {"ticket_expired", "This run was sent too late to count."},
    {"unknown_ticket", "The server does not know this run."},
    {"hash_mismatch", "The server's replay of this run did not end as it did here."},
    {"unknown_start", "This run started from progress the server has not seen."},
    {"settings_mismatch", "This run was played with changed settings."},
    {"too_fast", "This run was sent sooner than it could have been played."},
    {"other_player", "This run belongs to another player."},
    {"bad_pseudonym", platform::kPseudonymRule},
    {"rate_limited", "Too many requests: try again in a moment."},
};

}  // namespace

bool isHexId(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// With known given, the answer updates that identity: its id must be the same, and a token or name
// the answer leaves out is kept. Without it, the answer must bring a token itself, or there is no
// identity to return.
std::optional<PlayerIdentity> readPlayer(std::string_view body, const PlayerIdentity* known) {
  auto json = object(body);
  if (!json) return std::nullopt;
  PlayerIdentity p;
  if (known) p = *known;
  const eng::Json& id = json->get("playerId");
  const eng::Json& token = json->get("token");
  const eng::Json& name = json->get("pseudonym");
  if (!id.isString() || !isHexId(id.asString(), 32) || (known && id.asString() != known->playerId))
    return std::nullopt;
  p.playerId = id.asString();
  if (token.isString()) {
    if (!isHexId(token.asString(), 64)) return std::nullopt;
    p.token = token.asString();
  }
  if (p.token.empty()) return std::nullopt;
  if (name.isString() && showable(name.asString())) p.pseudonym = name.asString();
  p.isPublic = json->get("public").asBool(false);
  return p;
}

std::optional<RunTicket> readTicket(std::string_view body) {
  auto json = object(body);
  if (!json) return std::nullopt;
  RunTicket t;
  const eng::Json& id = json->get("runId");
  const eng::Json& clock = json->get("clockStart");
  // The bound is the largest 32-bit unsigned value, so the cast to the seed's type below loses
  // nothing.
  auto seed = whole(json->get("seed"), 0, 4294967295.0);
  auto expires = whole(json->get("expiresAt"), 0, 1e15);
  // The clock text is only limited in length here; its format is not checked.
  if (!id.isString() || !isHexId(id.asString(), 32) || !clock.isString() || clock.asString().size() > 40 ||
      !seed || !expires)
    return std::nullopt;
  t.runId = id.asString();
  t.seed = static_cast<std::uint32_t>(*seed);
  t.clockStart = clock.asString();
  t.expiresAt = *expires;
  return t;
}

std::optional<RunVerdict> readVerified(std::string_view body) {
  auto json = object(body);
  if (!json || !json->get("verified").asBool(false)) return std::nullopt;
  RunVerdict v;
  v.verified = true;
  const eng::Json& id = json->get("runId");
  if (id.isString()) v.runId = id.asString();
  // A missing or out-of-range score reads as 0 and does not undo the verdict, since "verified"
  // alone decides that.
  v.score = whole(json->get("score"), 0, 9e15).value_or(0);
  v.round = whole(json->get("round"), 0, 9e15).value_or(0);
  const eng::Json& ranks = json->get("ranks");
  v.scoreRankAll = rank(ranks, "score");
  v.roundRankAll = rank(ranks, "round");
  return v;
}

// Nothing means the answer could not be read; an empty list means it was read and held no usable
// entry.
std::optional<std::vector<platform::PublicEntry>> readEntries(std::string_view body, std::string_view me) {
  auto json = object(body);
  if (!json || !json->get("entries").isArray()) return std::nullopt;
  std::vector<platform::PublicEntry> entries;
  for (const eng::Json& e : json->get("entries").items()) {
    auto r = whole(e.get("rank"), 1, 2e9);
    auto value = whole(e.get("value"), -9e15, 9e15);
    const eng::Json& name = e.get("pseudonym");
    // One bad entry is dropped and the rest still show. Ranks come from the server, so the others
    // keep theirs and a gap may appear.
    if (!r || !value || !name.isString() || !showable(name.asString())) continue;
    const eng::Json& id = e.get("playerId");
    // The last field marks the player's own entry; an empty me marks none.
    entries.push_back(
        {static_cast<int>(*r), name.asString(), *value, !me.empty() && id.isString() && id.asString() == me});
  }
  return entries;
}

// The words come from the first source that has any: the server's message, the game's words for
// the code, then a general text chosen by status.
Refusal readRefusal(int status, std::string_view body) {
  Refusal r;
  if (auto json = object(body)) {
    const eng::Json& code = json->get("error");
    const eng::Json& message = json->get("message");
    if (code.isString() && code.asString().size() <= 40) r.code = code.asString();
    if (message.isString() && showable(message.asString())) r.words = message.asString();
  }
  // A 429 without a usable code gets one here, so that the table below can supply its words.
  if (r.code.empty() && status == 429) r.code = "rate_limited";
  if (!r.words.empty()) return r;
  // The comma expression sets the words first and then returns the whole refusal.
  for (const CodeWords& w : kWords)
    if (w.code == r.code) return r.words = w.words, r;
  r.words = status >= 500 || status == 0 ? platform::kBoardsAway : "The boards refused this request.";
  return r;
}

}  // namespace services
