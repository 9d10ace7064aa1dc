// A small JSON value with a strict, depth-limited parser and a deterministic
// writer (object keys keep insertion order), for dumps, logs and settings files.
// Reading and writing are RapidJSON's; numbers keep the game's own text form
// (whole numbers without a fraction, others in the fewest digits that read back).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  Json(int v) : value_(static_cast<double>(v)) {}
  Json(std::int64_t v) : value_(static_cast<double>(v)) {}
  Json(std::uint64_t v) : value_(static_cast<double>(v)) {}
  Json(double v) : value_(v) {}
  Json(float v) : value_(static_cast<double>(v)) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(std::string_view s) : value_(std::string(s)) {}
  Json(Array a) : value_(std::move(a)) {}
  static Json object() { return Json(Object{}); }
  static Json array() { return Json(Array{}); }

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  bool isObject() const { return std::holds_alternative<Object>(value_); }

  bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(value_) : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(value_) : fallback; }
  const std::string& asString() const;
  const Array& items() const;
  const Object& members() const;

  // Object access: get returns null for a missing key; set replaces or appends.
  const Json& get(std::string_view key) const;
  bool has(std::string_view key) const;
  Json& set(std::string_view key, Json value);
  // Adds a member without looking for one of the same key, for callers whose keys are all
  // different (a map's): a big object is then built in linear time.
  Json& append(std::string key, Json value);
  // Sets a member and returns this object, for building objects in one expression.
  Json& with(std::string_view key, Json value) {
    set(key, std::move(value));
    return *this;
  }
  // Array access.
  Json& push(Json value);
  std::size_t size() const;

  // Text that is always valid UTF-8: a byte of a string that is not is written as U+FFFD.
  std::string dump(bool pretty = false) const;
  // Strict parse; returns nothing and sets *error (with the offset) on bad input. Nesting deeper
  // than 64 is refused; a key given twice keeps its first place and its last value.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

 private:
  friend class JsonBuilder;
  explicit Json(Object o) : value_(std::move(o)) {}
  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace eng
