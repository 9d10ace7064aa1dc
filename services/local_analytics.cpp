#include "services/local_analytics.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace services {

namespace {
const char* statusName(platform::ProgressionStatus s) {
  switch (s) {
    case platform::ProgressionStatus::Start:
      return "Start";
    case platform::ProgressionStatus::Complete:
      return "Complete";
    case platform::ProgressionStatus::Fail:
      return "Fail";
  }
  return "Start";
}
}  // namespace

std::string AnalyticsEvent::describe() const {
  if (!progression) return "design:" + id;
  std::string s = std::string("progression:") + statusName(status) + ":" + id + ":" + name2;
  if (score) s += ":" + std::to_string(*score);
  return s;
}

LocalAnalytics::LocalAnalytics(std::string dataDir) : dataDir_(std::move(dataDir)) {}

void LocalAnalytics::initialize() {
  initialized_ = true;
  loadRemoteValues();
}

void LocalAnalytics::loadRemoteValues() {
  if (dataDir_.empty()) return;
  std::ifstream in(dataDir_ + "/remote_values.json", std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto json = eng::Json::parse(text.str(), &error);
  if (!json || !json->isObject()) {
    eng::Log::error("analytics: remote_values.json is not a JSON object (" + (json ? "wrong type" : error) +
                    "); no remote values");
    return;
  }
  for (auto& [key, value] : json->members()) {
    if (value.isString()) {
      remote_[key] = value.asString();
    } else if (value.isNumber()) {
      double n = value.asNumber();
      remote_[key] = std::floor(n) == n ? std::to_string(static_cast<long long>(n)) : std::to_string(n);
    } else {
      eng::Log::warning("analytics: remote value \"" + key + "\" is neither text nor a number; ignored");
    }
  }
}

void LocalAnalytics::record(AnalyticsEvent event) {
  if (!initialized_) {
    if (!warnedEarly_) eng::Log::info("analytics: events before initialisation are dropped");
    warnedEarly_ = true;
    return;
  }
  if (!dataDir_.empty()) {
    eng::Json line = eng::Json::object();
    line.set("kind", event.progression ? "progression" : "design");
    if (event.progression) {
      line.set("status", statusName(event.status));
      line.set("name1", event.id);
      line.set("name2", event.name2);
      if (event.score) line.set("score", *event.score);
    } else {
      line.set("id", event.id);
    }
    if (std::FILE* f = std::fopen((dataDir_ + "/analytics.jsonl").c_str(), "a")) {
      std::string text = line.dump() + "\n";
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
  }
  events_.push_back(std::move(event));
}

void LocalAnalytics::progressionEvent(platform::ProgressionStatus status, std::string_view name1,
                                      std::string_view name2) {
  record({true, status, std::string(name1), std::string(name2), std::nullopt});
}

void LocalAnalytics::progressionEvent(platform::ProgressionStatus status, std::string_view name1,
                                      std::string_view name2, int score) {
  record({true, status, std::string(name1), std::string(name2), score});
}

void LocalAnalytics::designEvent(std::string_view eventId) {
  record({false, platform::ProgressionStatus::Start, std::string(eventId), "", std::nullopt});
}

std::optional<std::string> LocalAnalytics::remoteValue(std::string_view key) const {
  auto it = remote_.find(key);
  if (it == remote_.end()) return std::nullopt;
  return it->second;
}

}  // namespace services
