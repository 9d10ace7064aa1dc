// Key-value preference store: int, float and string values under string keys.
//
// Writes are visible at once; they reach the backend when the store is
// flushed (the world flushes at the end of any frame that wrote, on pause and
// at exit) or on an explicit save().
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Where committed preference states live.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  // The last committed state; an empty map when there is none. Never throws;
  // damaged storage is logged and recovered from as well as the backend can.
  virtual PrefMap load() = 0;
  // Commits a whole state. Returns false (and logs why) when it could not.
  virtual bool commit(const PrefMap& state) = 0;
};

// Keeps the committed state in memory (tests, tools).
class MemoryPrefsBackend : public PrefsBackend {
 public:
  PrefMap load() override { return committed_; }
  bool commit(const PrefMap& state) override {
    committed_ = state;
    ++commits_;
    return true;
  }
  const PrefMap& committed() const { return committed_; }
  int commits() const { return commits_; }

 private:
  PrefMap committed_;
  int commits_ = 0;
};

class Prefs {
 public:
  explicit Prefs(std::shared_ptr<PrefsBackend> backend);

  // Reads without a default give 0, 0.0 or "" when the key is absent or holds another type.
  std::int32_t getInt(std::string_view key) const { return getInt(key, 0); }
  std::int32_t getInt(std::string_view key, std::int32_t fallback) const;
  float getFloat(std::string_view key) const { return getFloat(key, 0.0f); }
  float getFloat(std::string_view key, float fallback) const;
  std::string getString(std::string_view key) const { return getString(key, ""); }
  std::string getString(std::string_view key, std::string_view fallback) const;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Commits now if anything changed since the last commit.
  void save();
  bool dirty() const { return dirty_; }
  // The last save failed, and none has worked since.
  bool saveFailing() const { return failedCommits_ > 0; }
  const PrefMap& values() const { return values_; }
  PrefsBackend& backend() { return *backend_; }

 private:
  template <class T>
  void set(std::string_view key, T value);

  std::shared_ptr<PrefsBackend> backend_;
  PrefMap values_;
  bool dirty_ = false;
  int failedCommits_ = 0;  // in a row; the first is logged, the recovery too
};

}  // namespace eng
