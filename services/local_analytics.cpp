/*
 * Turns progression and design calls into AnalyticsEvent records, appends each as a JSON line to a
 * size-capped file when a data folder is set, and keeps the recent ones in memory. The public
 * event methods all go through record, which accepts nothing until initialize has run. initialize
 * also merges the remote values file into the map that remoteValue answers from. A failed file
 * write does not keep an event out of memory.
 */
#include "services/local_analytics.h"

#include "engine/core/log.h"
#include "services/data_files.h"

namespace services {

const char* progressionStatusName(platform::ProgressionStatus status) {
  switch (status) {
    case platform::ProgressionStatus::Start:
      return "Start";
    case platform::ProgressionStatus::Complete:
      return "Complete";
    case platform::ProgressionStatus::Fail:
      return "Fail";
  }
  // A status outside the three cases reads as "Start".
  return "Start";
}

std::string AnalyticsEvent::describe() const {
  if (kind == Kind::Design) return "design:" + id;
  std::string text = std::string("progression:") + progressionStatusName(status) + ":" + name1 + ":" + name2;
  // Tests whether a score was given, not its value: a Fail of Game, Stage3 with score 0 ends in
  // "Stage3:0", and without a score in "Stage3".
  if (score) text += ":" + std::to_string(*score);
  return text;
}

eng::Json AnalyticsEvent::toJson() const {
  if (kind == Kind::Design) return eng::Json::object().with("kind", "design").with("id", id);
  eng::Json json = eng::Json::object()
                       .with("kind", "progression")
                       .with("status", progressionStatusName(status))
                       .with("name1", name1)
                       .with("name2", name2);
  if (score) json.set("score", *score);
  return json;
}

LocalAnalytics::LocalAnalytics(std::string dataDir) : dataDir_(std::move(dataDir)) {
  // eventsPath reads dataDir_, which the initialiser list has already set. Without a folder
  // eventsFile_ stays null, and record then writes nothing.
  if (!dataDir_.empty()) eventsFile_ = std::make_unique<eng::CappedLogFile>(eventsPath(), kEventsFileBytes);
}

std::string LocalAnalytics::eventsPath() const {
  return dataDir_.empty() ? "" : dataDir_ + "/analytics.jsonl";
}

void LocalAnalytics::initialize() {
  if (initialized_) return;
  initialized_ = true;
  loadRemoteValues();
}

void LocalAnalytics::loadRemoteValues() {
  if (dataDir_.empty()) return;
  auto json = readJsonObjectFile(dataDir_ + "/remote_values.json", "analytics");
  if (!json) return;
  for (auto& [key, value] : json->members()) {
    std::string text;
    if (value.isString())
      text = value.asString();
    else if (value.isNumber())
      text = value.dump();  // integers without a fraction: 3, not 3.000000
    else {
      // Booleans, nulls, lists and objects are skipped one by one; the other keys still load.
      eng::Log::warning("analytics: remote value \"" + key + "\" is neither text nor a number; ignored");
      continue;
    }
    remote_.emplace(key, std::move(text));  // a value set by hand stays
  }
}

void LocalAnalytics::record(AnalyticsEvent event) {
  if (!initialized_) {
    if (!reportedEarlyDrop_) eng::Log::info("analytics: not initialised yet; events are dropped");
    // One message per object, however many events arrive early. Dropped events are neither counted
    // nor replayed later.
    reportedEarlyDrop_ = true;
    return;
  }
  std::string why;
  // Without a file this is true at once, so a memory-only setup reports no write failure. The
  // event is serialised here, before the move into events_ below takes its texts.
  const bool written = !eventsFile_ || eventsFile_->append(event.toJson().dump() + "\n", &why);
  if (eventsFile_)
    if (std::string notice = eventsFile_->takeNotice(); !notice.empty())
      eng::Log::warning("analytics: " + notice);
  // Only the first failure is logged, but each later event still tries the file again.
  if (!written && !reportedWriteFailure_) {
    eng::Log::error("analytics: cannot write " + eventsPath() + " (" + why +
                    "); only the latest events are kept");
    reportedWriteFailure_ = true;
  }
  events_.push(std::move(event));
}

void LocalAnalytics::progressionEvent(platform::ProgressionStatus status, std::string_view name1,
                                      std::string_view name2) {
  recordProgression(status, name1, name2, std::nullopt);
}

void LocalAnalytics::progressionEvent(platform::ProgressionStatus status, std::string_view name1,
                                      std::string_view name2, int score) {
  recordProgression(status, name1, name2, score);
}

void LocalAnalytics::recordProgression(platform::ProgressionStatus status, std::string_view name1,
                                       std::string_view name2, std::optional<int> score) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::Progression;
  e.status = status;
  e.name1 = name1;
  e.name2 = name2;
  e.score = score;
  record(std::move(e));
}

void LocalAnalytics::designEvent(std::string_view eventId) {
  // kind keeps its default, Design, so only the id needs filling.
  AnalyticsEvent e;
  e.id = eventId;
  record(std::move(e));
}

std::optional<std::string> LocalAnalytics::remoteValue(std::string_view key) const {
  // Values set by hand before initialize are held back too.
  if (!initialized_) return std::nullopt;
  auto it = remote_.find(key);
  if (it == remote_.end()) return std::nullopt;
  return it->second;
}

}  // namespace services
