// The preference file decoder on arbitrary bytes, and the encoder on states built from them.
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/prefs_file.h"
#include "fuzz/entries/fuzz_entries.h"

namespace fuzz {

namespace {

// Floats compare by bits; NaNs match on sign (the text form keeps no payload).
bool sameValue(const eng::PrefValue& a, const eng::PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    if (std::isnan(*fa)) return std::isnan(fb) && std::signbit(*fa) == std::signbit(fb);
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
  }
  return a == b;
}

bool sameState(const eng::PrefMap& a, const eng::PrefMap& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
    if (ia->first != ib->first || !sameValue(ia->second, ib->second)) return false;
  return true;
}

// What a decoded state must satisfy: the encoder writes it back to a text that decodes to it.
void checkRoundTrip(const eng::PrefMap& state, const char* what) {
  const std::string text = eng::encodePrefs(state);
  std::string why;
  auto again = eng::decodePrefs(text, &why);
  check(again.has_value(), what);
  if (again) check(sameState(state, *again), what);
  if (again) check(eng::encodePrefs(*again) == text, "encoding is not stable");
}

// Builds a state from the bytes: a type byte, a key, a value, repeated.
eng::PrefMap stateFrom(Input& in) {
  eng::PrefMap state;
  for (int n = 0; n < 64 && !in.empty(); ++n) {
    const std::uint8_t type = in.byte();
    std::string key(in.text(48));
    switch (type % 3) {
      case 0:
        state[key] = in.int32();
        break;
      case 1:
        state[key] = std::bit_cast<float>(static_cast<std::uint32_t>(in.int32()));
        break;
      default:
        state[key] = std::string(in.text(200));
        break;
    }
  }
  return state;
}

}  // namespace

void prefsDecode(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // 1. The bytes as a file.
  std::string why = "unset";
  auto state = eng::decodePrefs(text, &why);
  if (state) {
    // Every entry takes a line of at least "i k 0".
    check(state->size() * 6 <= size, "more entries than the text can hold");
    checkRoundTrip(*state, "an accepted file does not round-trip");
  } else {
    check(!why.empty() && why != "unset", "a rejection without a reason");
    check(why.find('\n') == std::string::npos, "a reason of more than one line");
  }
  eng::decodePrefs(text, nullptr);  // no reason asked for: must still be safe

  // 2. The bytes as a state: it round-trips, and every damage to its file is caught.
  Input in(data, size);
  const std::uint8_t damageAt = in.byte();
  const std::uint8_t damageBy = in.byte();
  const eng::PrefMap built = stateFrom(in);
  checkRoundTrip(built, "a built state does not round-trip");
  const std::string file = eng::encodePrefs(built);

  std::string truncated = file.substr(0, (file.size() - 1) * damageAt / 255);
  check(!eng::decodePrefs(truncated, nullptr), "a truncated file was accepted");

  std::string flipped = file;
  const std::size_t at = flipped.size() * damageAt / 256;
  flipped[at] = static_cast<char>(flipped[at] ^ (damageBy | 1));
  check(!eng::decodePrefs(flipped, nullptr), "a file with a changed byte was accepted");
}

}  // namespace fuzz
