#include "engine/core/json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "engine/core/utf8.h"

namespace eng {

namespace {
const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;
const Json kNull;
constexpr std::size_t kMaxDepth = 64;

// RapidJSON's writers put their output here.
struct StringOut {
  using Ch = char;
  std::string& text;
  void Put(Ch c) { text += c; }
  void Flush() {}
};

// Where the text escapes a low surrogate with no high one before it ("\udc00"): no character,
// though RapidJSON takes it for one. An escape outside a string fails the parse anyway.
std::optional<std::size_t> loneLowSurrogate(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\\') continue;
    if (text[i + 1] != 'u' || i + 6 > text.size()) {
      ++i;  // a one-character escape
      continue;
    }
    char* end = nullptr;
    const std::string hex(text.substr(i + 2, 4));
    const unsigned long cp = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + 4) continue;  // not four hex digits: the parser refuses it
    if (cp >= 0xDC00 && cp < 0xE000) return i;
    i += cp >= 0xD800 && cp < 0xDC00 ? 11 : 5;  // a high half's low half follows it
  }
  return std::nullopt;
}

}  // namespace

// Builds a Json from the parser's events, with its own stack of open values, depth bounded.
class JsonBuilder {
 public:
  bool Null() { return add(Json()); }
  bool Bool(bool b) { return add(Json(b)); }
  // Numbers come as their text (the grammar already checked) and are read with strtod, which
  // rounds every text to the nearest double.
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    const double v = std::strtod(std::string(s, n).c_str(), nullptr);
    return std::isfinite(v) ? add(Json(v)) : refuse("number out of range");
  }
  bool Int(int) { return unexpectedNumber(); }
  bool Uint(unsigned) { return unexpectedNumber(); }
  bool Int64(std::int64_t) { return unexpectedNumber(); }
  bool Uint64(std::uint64_t) { return unexpectedNumber(); }
  bool Double(double) { return unexpectedNumber(); }
  bool String(const char* s, rapidjson::SizeType n, bool) { return add(Json(std::string(s, n))); }
  bool StartObject() { return open(true); }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    open_.back().key.assign(s, n);
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() { return open(false); }
  bool EndArray(rapidjson::SizeType) { return close(); }

  Json& root() { return root_; }
  const std::string& refusal() const { return refusal_; }

 private:
  struct Open {
    bool isObject;
    Json::Array items;
    Json::Object members;
    std::unordered_map<std::string, std::size_t> at;  // where each key of members is
    std::string key;                                  // the key of the next member
  };

  bool unexpectedNumber() { return refuse("number not read as text"); }
  bool refuse(const char* why) {
    refusal_ = why;
    return false;
  }
  bool open(bool isObject) {
    if (open_.size() >= kMaxDepth) return refuse("nesting too deep");
    open_.push_back(Open{isObject, {}, {}, {}, {}});
    return true;
  }
  bool close() {
    Open top = std::move(open_.back());
    open_.pop_back();
    return add(top.isObject ? Json(std::move(top.members)) : Json(std::move(top.items)));
  }
  bool add(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Open& top = open_.back();
    if (!top.isObject) {
      top.items.push_back(std::move(value));
      return true;
    }
    auto [it, added] = top.at.try_emplace(top.key, top.members.size());
    if (added)
      top.members.emplace_back(std::move(top.key), std::move(value));
    else
      top.members[it->second].second = std::move(value);
    return true;
  }

  std::vector<Open> open_;
  Json root_;
  std::string refusal_;
};

namespace {

// The game's number text: whole numbers as integers, others in nine digits when those read back
// (every float), else seventeen; not-finite values (never parsed, but computed) as null.
std::string numberText(double v) {
  if (!std::isfinite(v)) return "null";
  if (std::floor(v) == v && std::fabs(v) < 9.007199254740992e15)
    return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  if (std::strtod(buf, nullptr) != v) std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

template <class Writer>
void writeValue(Writer& w, const Json& v) {
  if (v.isNull()) {
    w.Null();
  } else if (v.isBool()) {
    w.Bool(v.asBool());
  } else if (v.isNumber()) {
    const std::string text = numberText(v.asNumber());
    if (text == "null")
      w.Null();
    else
      w.RawValue(text.data(), text.size(), rapidjson::kNumberType);
  } else if (v.isString()) {
    const std::string s = validUtf8(v.asString());
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
  } else if (v.isArray()) {
    w.StartArray();
    for (const Json& item : v.items()) writeValue(w, item);
    w.EndArray();
  } else {
    w.StartObject();
    for (const auto& [key, member] : v.members()) {
      const std::string k = validUtf8(key);
      w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
      writeValue(w, member);
    }
    w.EndObject();
  }
}

}  // namespace

const std::string& Json::asString() const {
  return isString() ? std::get<std::string>(value_) : kEmptyString;
}
const Json::Array& Json::items() const { return isArray() ? std::get<Array>(value_) : kEmptyArray; }
const Json::Object& Json::members() const { return isObject() ? std::get<Object>(value_) : kEmptyObject; }

// Linear search in insertion order; on a value that is not an object, members() is empty and the
// null constant comes back.
const Json& Json::get(std::string_view key) const {
  for (auto& [k, v] : members())
    if (k == key) return v;
  return kNull;
}

bool Json::has(std::string_view key) const {
  for (auto& [k, v] : members())
    if (k == key) return true;
  return false;
}

// A value of another type is discarded and becomes an empty object first. The returned reference
// lasts until a later insertion moves the members.
Json& Json::set(std::string_view key, Json value) {
  if (!isObject()) value_ = Object{};
  auto& obj = std::get<Object>(value_);
  for (auto& [k, v] : obj)
    if (k == key) return v = std::move(value);
  obj.emplace_back(std::string(key), std::move(value));
  return obj.back().second;
}

Json& Json::append(std::string key, Json value) {
  if (!isObject()) value_ = Object{};
  auto& obj = std::get<Object>(value_);
  obj.emplace_back(std::move(key), std::move(value));
  return obj.back().second;
}

Json& Json::push(Json value) {
  if (!isArray()) value_ = Array{};
  auto& arr = std::get<Array>(value_);
  arr.push_back(std::move(value));
  return arr.back();
}

std::size_t Json::size() const {
  if (isArray()) return items().size();
  if (isObject()) return members().size();
  return 0;
}

std::string Json::dump(bool pretty) const {
  std::string text;
  StringOut out{text};
  if (pretty) {
    rapidjson::PrettyWriter<StringOut> w(out);
    w.SetIndent(' ', 2);
    writeValue(w, *this);
  } else {
    rapidjson::Writer<StringOut> w(out);
    writeValue(w, *this);
  }
  return text;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
  auto fail = [error](const std::string& why, std::size_t offset) -> std::optional<Json> {
    if (error) *error = why + " at offset " + std::to_string(offset);
    return std::nullopt;
  };
  // The stream reads a NUL as the end of the text; a real one is never valid JSON.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) return fail("NUL byte", nul);
  if (const auto at = loneLowSurrogate(text)) return fail("lone surrogate", *at);
  // Parsed in place in a copy, with numbers as text: the reader then never uses its own stack
  // (whose first growth does pointer arithmetic on null). Nesting is bounded by the builder, so
  // the recursion is too.
  std::string copy(text);
  rapidjson::InsituStringStream in(copy.data());
  JsonBuilder builder;
  rapidjson::Reader reader;
  const auto result =
      reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(in, builder);
  if (result.IsError()) {
    const bool refused = result.Code() == rapidjson::kParseErrorTermination && !builder.refusal().empty();
    return fail(refused ? builder.refusal() : rapidjson::GetParseError_En(result.Code()), result.Offset());
  }
  return std::move(builder.root());
}

}  // namespace eng
