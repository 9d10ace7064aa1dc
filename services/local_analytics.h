// Analytics kept on this device: events as JSON lines in the data folder (and
// in memory), remote values from a JSON file in the data folder.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace services {

struct AnalyticsEvent {
  bool progression = false;
  platform::ProgressionStatus status = platform::ProgressionStatus::Start;
  std::string id;  // design event id, or the first progression name
  std::string name2;
  std::optional<int> score;
  // "design:GameLaunchCount:1", "progression:Fail:Game:Stage3:1200".
  std::string describe() const;
};

class LocalAnalytics : public platform::Analytics {
 public:
  explicit LocalAnalytics(std::string dataDir);
  void initialize() override;
  bool initialized() const override { return initialized_; }
  void progressionEvent(platform::ProgressionStatus status, std::string_view name1,
                        std::string_view name2) override;
  void progressionEvent(platform::ProgressionStatus status, std::string_view name1, std::string_view name2,
                        int score) override;
  void designEvent(std::string_view eventId) override;
  std::optional<std::string> remoteValue(std::string_view key) const override;

  void setRemoteValue(std::string key, std::string value) { remote_[std::move(key)] = std::move(value); }
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 private:
  void record(AnalyticsEvent event);
  void loadRemoteValues();

  std::string dataDir_;
  bool initialized_ = false;
  bool warnedEarly_ = false;
  std::vector<AnalyticsEvent> events_;
  std::map<std::string, std::string, std::less<>> remote_;
};

}  // namespace services
