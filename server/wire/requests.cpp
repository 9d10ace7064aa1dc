/*
 * Checks the parts of a request before they are used: JSON bodies, bounded numbers, the bearer
 * token, run ids and claim codes. Each parser returns nothing for input it does not accept. The
 * two that read JSON bodies also set *why then, and leave it untouched on success.
 */
#include "server/wire/requests.h"

#include <charconv>

#include "engine/core/json.h"
#include "platform/public_boards.h"
#include "server/wire/pseudonym.h"

namespace server {

namespace {

bool isLowerHex(std::string_view text, std::size_t digits) {
  return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::optional<PlayerChanges> parsePlayerChanges(std::string_view body, bool allowPublic, Refusal* why) {
  // Sets the reason and yields the empty result in one step, so no refusal below can leave *why
  // unset.
  auto fail = [&](std::string code, std::string message) -> std::optional<PlayerChanges> {
    *why = Refusal{std::move(code), std::move(message)};
    return std::nullopt;
  };
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return PlayerChanges{};
  auto json = eng::Json::parse(body);
  if (!json || !json->isObject()) return fail("bad_request", "The request is not a JSON object.");
  PlayerChanges changes;
  for (const auto& [key, value] : json->members()) {
    if (key == "pseudonym") {
      auto clean = value.isString() ? cleanPseudonym(value.asString()) : std::nullopt;
      if (!clean)
        return fail("bad_pseudonym", "A name is 3 to 16 letters, digits, spaces, hyphens or underscores.");
      // Moved out of the cleaned copy, so what is stored is the trimmed name and not the text as
      // sent.
      changes.pseudonym = std::move(*clean);
    } else if (key == "public" && allowPublic) {
      if (!value.isBool()) return fail("bad_request", "\"public\" is true or false.");
      changes.isPublic = value.asBool();
    } else {
      // Also reached by "public" when allowPublic is false, so that field is then refused like an
      // unknown one.
      return fail("bad_request", "The request has a field this server does not know: \"" + key + "\".");
    }
  }
  return changes;
}

std::optional<int> parseBoundedInt(std::string_view text, int lowest, int highest) {
  int v = 0;
  // from_chars alone would take a minus sign; this lets only digits through. Leading zeros still
  // pass, so "007" reads as 7, while a number too large for an int is caught by the error code
  // below.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < lowest || v > highest)
    return std::nullopt;
  return v;
}

std::optional<std::string> parseBearer(std::string_view header) {
  constexpr std::string_view kScheme = "Bearer ";
  // substr shortens itself to the header's length, so a short or empty header compares unequal
  // instead of throwing. The scheme must match in case and be followed by one space.
  if (header.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  const std::string_view token = header.substr(kScheme.size());
  if (!isLowerHex(token, 64)) return std::nullopt;
  return std::string(token);
}

bool isRunId(std::string_view text) { return isLowerHex(text, 32); }

std::optional<std::string> parseClaim(std::string_view body, Refusal* why) {
  auto json = eng::Json::parse(body);
  // Exactly one member is allowed, so extra fields are refused. The pointer refers into json,
  // which must stay alive while it is used.
  const eng::Json* code =
      json && json->isObject() && json->members().size() == 1 ? &json->get("code") : nullptr;
  if (!code || !code->isString()) {
    *why = Refusal{"bad_request", "A claim is {\"code\": \"...\"}."};
    return std::nullopt;
  }
  auto letters = platform::validTransferCode(code->asString());
  if (!letters) *why = Refusal{"unknown_code", kUnknownCode};
  return letters;
}

}  // namespace server
