// The JSON parser on arbitrary bytes: what it accepts, the writer writes back as UTF-8,
// to a text that parses to the same value, compact or pretty.
#include <string>

#include "engine/core/json.h"
#include "engine/core/utf8.h"
#include "fuzz/entries/fuzz_entries.h"

namespace fuzz {

void jsonParse(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = eng::Json::parse(text, &error);
  if (!value) {
    check(error.find(" at offset ") != std::string::npos, "a rejection without its offset");
    eng::Json::parse(text, nullptr);
    return;
  }
  const std::string compact = value->dump(false);
  const std::string pretty = value->dump(true);
  check(eng::validUtf8(compact) == compact && eng::validUtf8(pretty) == pretty,
        "written text that is not UTF-8");
  // Bytes that are not UTF-8 are written as U+FFFD, so two keys differing only in those may
  // read back as one: the round trip is promised for UTF-8 input.
  const bool utf8 = eng::validUtf8(text) == text;
  auto fromCompact = eng::Json::parse(compact, &error);
  check(fromCompact.has_value(), "the writer's compact text does not parse");
  if (fromCompact && utf8) check(fromCompact->dump(false) == compact, "compact text does not round-trip");
  auto fromPretty = eng::Json::parse(pretty, &error);
  check(fromPretty.has_value(), "the writer's pretty text does not parse");
  if (fromPretty && utf8) check(fromPretty->dump(false) == compact, "pretty text does not round-trip");
  // The writer never makes a text much longer than needed: every value's text is bounded by the input's.
  check(compact.size() <= 16 * size + 16, "compact text far longer than the input");
}

}  // namespace fuzz
