// The server's request parsers, any bytes: a player's JSON body (both as a registration and as a
// change), a claim of a transfer code, a board cursor, the bearer token, query numbers, board and span names
// and ids. What they accept reads back the same way, and nothing they accept breaks the API's rules.
#include "engine/core/json.h"
#include "fuzz/entries/fuzz_entries.h"
#include "platform/public_boards.h"
#include "server/wire/board_key.h"
#include "server/wire/pseudonym.h"
#include "server/wire/requests.h"

namespace fuzz {

void serverRequests(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::uint8_t which = in.byte();
  const std::string_view text = in.rest();
  server::Refusal why;
  if (auto changes = server::parsePlayerChanges(text, (which & 1) != 0, &why)) {
    check(!changes->isPublic || (which & 1) != 0, "a registration took \"public\"");
    if (changes->pseudonym) {
      check(server::cleanPseudonym(*changes->pseudonym) == changes->pseudonym,
            "a clean pseudonym changed again");
      check(changes->pseudonym->size() >= server::kPseudonymShortest &&
                changes->pseudonym->size() <= server::kPseudonymLongest,
            "a pseudonym out of its length");
    }
  } else {
    check(!why.code.empty() && !why.message.empty(), "a refused body without its reason");
  }
  server::Refusal claimWhy;
  if (auto code = server::parseClaim(text, &claimWhy))
    check(code->size() == platform::kTransferCodeLength &&
              code->find_first_not_of(platform::kTransferLetters) == std::string::npos,
          "a claimed code of other letters");
  else
    check(!claimWhy.code.empty() && !claimWhy.message.empty(), "a refused claim without its reason");
  if (auto key = server::parseCursor(text))
    check(server::parseCursor(server::cursorText(*key)) == key, "a cursor that does not read back");
  if (auto token = server::parseBearer(text)) check(token->size() == 64, "a token of the wrong length");
  if (auto n = server::parseBoundedInt(text, 1, 100))
    check(*n >= 1 && *n <= 100, "a number out of its bounds");
  if (auto board = server::parseBoard(text))
    check(server::boardName(*board) == text, "a board by another name");
  if (auto span = server::parseSpan(text)) check(server::spanName(*span) == text, "a span by another name");
  if (auto player = server::parsePlayerKey(text))
    check(server::playerKeyText(*player) == text, "an id that does not read back");
  check(server::isRunId(text) == (text.size() == 32 && server::parsePlayerKey(text).has_value()),
        "run ids and player ids disagree");
}

}  // namespace fuzz
