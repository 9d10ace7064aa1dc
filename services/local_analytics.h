// Analytics kept on this device: every event as a JSON line in <dataDir>/analytics.jsonl (the
// latest kEventsFileBytes of them, the ones before in analytics.jsonl.1) and the latest
// kKeptEvents in memory, remote values from <dataDir>/remote_values.json
// read at initialisation. An empty data folder keeps only the memory.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/capped_log_file.h"
#include "engine/core/json.h"
#include "engine/core/recent.h"
#include "platform/analytics.h"

namespace services {

struct AnalyticsEvent {
  enum class Kind { Design, Progression };
  Kind kind = Kind::Design;
  std::string id;                                                           // design events
  platform::ProgressionStatus status = platform::ProgressionStatus::Start;  // progression events
  std::string name1, name2;
  std::optional<int> score;

  // "design:GameLaunchCount:1", "progression:Start:Game:Stage1", "progression:Fail:Game:Stage3:1200".
  std::string describe() const;
  // {"kind":"design","id":...} or {"kind":"progression","status":...,"name1":...,"name2":...,"score":...}.
  eng::Json toJson() const;
};

const char* progressionStatusName(platform::ProgressionStatus status);

class LocalAnalytics : public platform::Analytics {
 public:
  explicit LocalAnalytics(std::string dataDir);

  // Reads the remote values; a second call does nothing.
  void initialize() override;
  bool initialized() const override { return initialized_; }
  void progressionEvent(platform::ProgressionStatus status, std::string_view name1,
                        std::string_view name2) override;
  void progressionEvent(platform::ProgressionStatus status, std::string_view name1, std::string_view name2,
                        int score) override;
  void designEvent(std::string_view eventId) override;
  // Nothing until initialised, as with values not fetched yet.
  std::optional<std::string> remoteValue(std::string_view key) const override;

  // Sets a remote value; it wins over the file's value for the same key.
  void setRemoteValue(std::string key, std::string value) { remote_[std::move(key)] = std::move(value); }
  static constexpr std::size_t kKeptEvents = 1000;
  static constexpr std::size_t kEventsFileBytes = 256u << 10;
  // The latest events, oldest first.
  const std::vector<AnalyticsEvent>& events() const { return events_.items(); }
  // Every event recorded since initialisation, kept in memory or not.
  std::size_t eventCount() const { return events_.total(); }
  std::string eventsPath() const;

 private:
  void record(AnalyticsEvent event);
  void recordProgression(platform::ProgressionStatus status, std::string_view name1, std::string_view name2,
                         std::optional<int> score);
  void loadRemoteValues();

  std::string dataDir_;
  std::unique_ptr<eng::CappedLogFile> eventsFile_;  // none without a data folder
  bool initialized_ = false;
  bool reportedEarlyDrop_ = false;
  bool reportedWriteFailure_ = false;
  eng::Recent<AnalyticsEvent> events_{kKeptEvents};
  std::map<std::string, std::string, std::less<>> remote_;
};

}  // namespace services
