// Players: register, read, change and delete.
#include "platform/public_boards.h"
#include "server/service/boards_service.h"
#include "server/service/periods.h"
#include "server/wire/pseudonym.h"
#include "server/wire/requests.h"

namespace server {

namespace {

// Holds neither token nor digest, so it can answer any call about the player.
eng::Json playerJson(const Player& p) {
  eng::Json json = eng::Json::object();
  json.set("playerId", p.id);
  json.set("pseudonym", p.pseudonym);
  json.set("public", p.isPublic);
  json.set("store", p.store ? eng::Json(*p.store) : eng::Json());
  return json;
}

}  // namespace

BoardsService::BoardsService(Store& writes, Store& reads, Ranks& ranks, TicketSigner signer,
                             ServiceConfig config, Now now)
    : writes_(writes),
      reads_(reads),
      ranks_(ranks),
      signer_(std::move(signer)),
      config_(std::move(config)),
      now_(std::move(now)) {}

std::optional<Player> BoardsService::authenticate(std::string_view authorization) {
  auto token = parseBearer(authorization);
  if (!token) return std::nullopt;
  // Looks up the token's digest, the only form createPlayer and claimTransfer hand to the store.
  // It asks writes_, so a token made a moment ago is found even if reads_ is a standby that lags.
  return writes_.playerByToken(digestHex(*token));
}

std::vector<std::string> BoardsService::periodsNow() const {
  std::vector<std::string> periods;
  // Read once, so that all the periods belong to one moment even around midnight.
  const std::int64_t now = now_();
  for (Span span : kSpans) periods.push_back(periodOf(span, now));
  return periods;
}

Answer BoardsService::createPlayer(std::string_view body) {
  Refusal why;
  auto changes = parsePlayerChanges(body, false, &why);
  if (!changes) return errorAnswer(400, why.code, why.message);
  // This answer is the one place the token appears in clear; the stored player has its digest, so
  // a lost token cannot be read back. A new player starts hidden from the boards.
  const std::string token = randomHex(32);
  Player player{randomHex(16), digestHex(token), changes->pseudonym.value_or(pseudonymFrom(randomNumber())),
                false, std::nullopt};
  writes_.createPlayer(player);
  eng::Json json = eng::Json::object();
  json.set("playerId", player.id);
  json.set("token", token);
  json.set("pseudonym", player.pseudonym);
  json.set("public", false);
  return Answer{201, std::move(json)};
}

Answer BoardsService::me(const Player& player) { return Answer{200, playerJson(player)}; }

Answer BoardsService::changeMe(const Player& player, std::string_view body) {
  Refusal why;
  auto changes = parsePlayerChanges(body, true, &why);
  if (!changes) return errorAnswer(400, why.code, why.message);
  Player changed = player;
  if (changes->pseudonym) changed.pseudonym = *changes->pseudonym;
  if (changes->isPublic) changed.isPublic = *changes->isPublic;
  writes_.updatePlayer(changed);
  // The ranks change only when public flips. A new pseudonym needs no change there, because names
  // are looked up when a page is built.
  if (changed.isPublic && !player.isPublic) showOnBoards(changed);
  if (!changed.isPublic && player.isPublic) hideFromBoards(changed);
  return Answer{200, playerJson(changed)};
}

Answer BoardsService::deleteMe(const Player& player) {
  // Ranks first: if that fails, the player is still in the store and the call can be repeated. The
  // other way round, a failure would leave a deleted player ranked.
  hideFromBoards(player);
  writes_.deletePlayer(player.id);
  return Answer{204, eng::Json()};
}

Answer BoardsService::offerTransfer(const Player& player) {
  std::uint64_t random = randomNumber();
  std::string code;
  for (std::size_t i = 0; i < platform::kTransferCodeLength; ++i) {
    // Reads the random number as digits in a base of as many letters as there are: the remainder
    // picks a letter and the division moves to the next digit.
    code += platform::kTransferLetters[random % platform::kTransferLetters.size()];
    random /= platform::kTransferLetters.size();
  }
  const std::int64_t expiresAt = now_() + config_.transferSeconds;
  writes_.offerTransfer(player.id, digestHex(code), expiresAt);
  eng::Json json = eng::Json::object();
  // The dashes are for reading only. The stored digest is of the code without them, so a claim has
  // to be digested in that form to match.
  json.set("code", code.substr(0, 4) + "-" + code.substr(4, 4) + "-" + code.substr(8));
  json.set("expiresAt", static_cast<double>(expiresAt));
  return Answer{201, std::move(json)};
}

Answer BoardsService::claimTransfer(std::string_view body) {
  Refusal why;
  auto code = parseClaim(body, &why);
  // A code of the wrong form answers 404 just as one that is not found does; other faults in the
  // body answer 400.
  if (!code) return errorAnswer(why.code == "unknown_code" ? 404 : 400, why.code, why.message);
  // Made before the claim because the store takes its digest in the same call. If the claim fails,
  // the token is dropped unused.
  const std::string token = randomHex(32);
  auto player = writes_.claimTransfer(digestHex(*code), now_(), digestHex(token));
  if (!player) return errorAnswer(404, "unknown_code", kUnknownCode);
  eng::Json json = playerJson(*player);
  json.set("token", token);
  return Answer{200, std::move(json)};
}

void BoardsService::showOnBoards(const Player& player) {
  auto key = parsePlayerKey(player.id);
  if (!key) return;
  // Only the current periods are filled in. The upsert keeps the better key, so an entry already
  // ranked does no harm.
  for (const Entry& e : writes_.entriesOf(player.id, periodsNow()))
    ranks_.upsert(e.board, e.period, BoardKey{e.value, e.at, *key});
}

void BoardsService::hideFromBoards(const Player& player) {
  auto key = parsePlayerKey(player.id);
  if (!key) return;
  // Goes through every board without asking the store what the player has, as removing an absent
  // player changes nothing. Sets of earlier periods are left as they are.
  for (const std::string& period : periodsNow())
    for (Board board : kBoards) ranks_.remove(board, period, *key);
}

}  // namespace server
