/*
 * Turns JSON text into a tree of Json values and back into text. Parser walks the text once with a
 * single position: value() looks at the first character and hands over to a string, number,
 * literal, array or object reader, and the last two call value() again one level deeper. A reader
 * that fails records a reason and returns false, which unwinds to run(). Writing recurses over the
 * tree in the same way and appends to one string passed down.
 */
#include "engine/core/json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
// Accessors return references, so a value of another type or a missing key needs something that
// outlives the call to refer to.
const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;
const Json kNull;
// Bounds the recursion, and so the stack. The root has depth 0, so 65 nested empty arrays parse
// and a 66th is refused.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view t) : text_(t) {}

  std::optional<Json> run(std::string* error) {
    Json v;
    bool ok = value(v, 0);
    skipSpace();
    // One value must fill the text: "1 2" parses 1 and then fails here.
    if (ok && pos_ != text_.size()) ok = fail("trailing characters");
    if (!ok) {
      if (error) *error = why_ + " at offset " + std::to_string(pos_);
      return std::nullopt;
    }
    return v;
  }

 private:
  bool fail(const char* why) {
    // The first reason wins, so the innermost failure is reported even when callers fail again
    // while unwinding.
    if (why_.empty()) why_ = why;
    return false;
  }
  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return fail("unknown literal");
    pos_ += word.size();
    return true;
  }
  bool value(Json& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    skipSpace();
    if (pos_ >= text_.size()) return fail("unexpected end");
    char c = text_[pos_];
    if (c == '{') return object(out, depth);
    if (c == '[') return array(out, depth);
    if (c == '"') {
      std::string s;
      if (!string(s)) return false;
      out = Json(std::move(s));
      return true;
    }
    // The comma expression stores the value and yields true; a mismatch short-circuits and leaves
    // out untouched.
    if (c == 't') return literal("true") && (out = Json(true), true);
    if (c == 'f') return literal("false") && (out = Json(false), true);
    if (c == 'n') return literal("null") && (out = Json(), true);
    return number(out);
  }
  bool number(Json& out) {
    std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    auto digits = [&] {
      std::size_t s = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      // False when no digit was read, which rejects "-", "1." and "1e+".
      return pos_ > s;
    };
    if (!digits()) return fail("bad number");
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (!digits()) return fail("bad number");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digits()) return fail("bad number");
    }
    // strtod needs a terminated string and could read on past the number in a view, so the digits
    // are copied.
    std::string copy(text_.substr(start, pos_ - start));
    double v = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(v)) return fail("number out of range");
    out = Json(v);
    return true;
  }
  // Splits a code point into six-bit groups behind a lead byte that tells the length: 0xE9 becomes
  // C3 A9, 0x20AC becomes E2 82 AC.
  static void appendUtf8(std::string& s, std::uint32_t cp) {
    if (cp < 0x80) {
      s += static_cast<char>(cp);
    } else if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (cp >> 18));
      s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  bool hex4(std::uint32_t& v) {
    if (pos_ + 4 > text_.size()) return fail("bad escape");
    v = 0;
    for (int i = 0; i < 4; ++i) {
      char h = text_[pos_++];
      v <<= 4;
      if (h >= '0' && h <= '9') v |= static_cast<std::uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f') v |= static_cast<std::uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') v |= static_cast<std::uint32_t>(h - 'A' + 10);
      else return fail("bad escape");
    }
    return true;
  }
  bool string(std::string& s) {
    ++pos_;  // opening quote
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of 0x80 and up would be negative and be taken
      // for control characters. They are copied through as they are.
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
      if (c != '\\') {
        s += c;
        continue;
      }
      // A backslash as the last character leaves the loop and is reported as an unterminated
      // string.
      if (pos_ >= text_.size()) break;
      char e = text_[pos_++];
      switch (e) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
          std::uint32_t cp;
          if (!hex4(cp)) return false;
          // Code points above 0xFFFF come as two escapes, high half first: D83D DE00 gives 0x10000
          // + 0xF400 + 0x200 = 0x1F600. A half without its partner is an error, since it has no
          // UTF-8 form.
          if (cp >= 0xD800 && cp < 0xDC00) {
            std::uint32_t lo;
            if (text_.substr(pos_, 2) != "\\u") return fail("lone surrogate");
            pos_ += 2;
            if (!hex4(lo) || lo < 0xDC00 || lo >= 0xE000) return fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          } else if (cp >= 0xDC00 && cp < 0xE000) {
            return fail("lone surrogate");
          }
          appendUtf8(s, cp);
          break;
        }
        default: return fail("bad escape");
      }
    }
    return fail("unterminated string");
  }
  bool array(Json& out, int depth) {
    ++pos_;
    Json arr = Json::array();
    skipSpace();
    // The empty array is taken here because the loop demands a value after '[' and after every
    // comma, so "[1,]" fails.
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      out = std::move(arr);
      return true;
    }
    for (;;) {
      Json item;
      if (!value(item, depth + 1)) return false;
      arr.push(std::move(item));
      skipSpace();
      if (pos_ >= text_.size()) return fail("unterminated array");
      char c = text_[pos_++];
      if (c == ']') break;
      if (c != ',') return fail("expected , or ]");
    }
    out = std::move(arr);
    return true;
  }
  bool object(Json& out, int depth) {
    ++pos_;
    Json obj = Json::object();
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      out = std::move(obj);
      return true;
    }
    for (;;) {
      skipSpace();
      // Also catches a comma before '}', as in {"a":1,}.
      if (pos_ >= text_.size() || text_[pos_] != '"') return fail("expected a key");
      std::string key;
      if (!string(key)) return false;
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_++] != ':') return fail("expected :");
      Json v;
      if (!value(v, depth + 1)) return false;
      // A repeated key overwrites the earlier value and keeps its place: {"a":1,"b":2,"a":3} holds
      // a=3, then b=2.
      obj.set(key, std::move(v));
      skipSpace();
      if (pos_ >= text_.size()) return fail("unterminated object");
      char c = text_[pos_++];
      if (c == '}') break;
      if (c != ',') return fail("expected , or }");
    }
    out = std::move(obj);
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string why_;
};

void appendNumber(std::string& out, double v) {
  // JSON has no NaN or infinity, so they are written as null and read back as null, not as a
  // number.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // Whole numbers below 2^53 in size convert to long long without loss and print without a point
  // or exponent: 3.0 gives "3".
  if (std::floor(v) == v && std::fabs(v) < 9.007199254740992e15) {
    out += std::to_string(static_cast<long long>(v));
    return;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  // Nine digits keep every float; a double that needs more gets all seventeen, so text reads back exactly.
  if (std::strtod(buf, nullptr) != v) std::snprintf(buf, sizeof buf, "%.17g", v);
  out += buf;
}
}  // namespace

const std::string& Json::asString() const { return isString() ? std::get<std::string>(value_) : kEmptyString; }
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

void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void Json::write(std::string& out, bool pretty, int indent) const {
  auto newline = [&](int level) {
    if (!pretty) return;
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 2, ' ');
  };
  if (isNull()) out += "null";
  else if (isBool()) out += asBool() ? "true" : "false";
  else if (isNumber()) appendNumber(out, asNumber());
  else if (isString()) appendJsonString(out, asString());
  else if (isArray()) {
    out += '[';
    bool first = true;
    for (auto& item : items()) {
      // Put before every item but the first, so no trailing comma appears that the parser would
      // reject.
      if (!first) out += ',';
      first = false;
      newline(indent + 1);
      item.write(out, pretty, indent + 1);
    }
    // Skipped for an empty array, which stays [] on one line.
    if (!items().empty()) newline(indent);
    out += ']';
  } else {
    out += '{';
    bool first = true;
    for (auto& [k, v] : members()) {
      if (!first) out += ',';
      first = false;
      newline(indent + 1);
      appendJsonString(out, k);
      out += pretty ? ": " : ":";
      v.write(out, pretty, indent + 1);
    }
    if (!members().empty()) newline(indent);
    out += '}';
  }
}

std::string Json::dump(bool pretty) const {
  std::string out;
  write(out, pretty, 0);
  return out;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) { return Parser(text).run(error); }

}  // namespace eng
