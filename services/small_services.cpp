/*
 * Each call here leaves a log line, a recorded name or a count, and no outside service is
 * contacted. Callers read the results back through the classes' getters.
 */
#include "services/small_services.h"

#include "engine/core/log.h"

namespace services {

void LoggingSocialSdk::initialize(std::function<void()> done) {
  initialized_ = true;
  eng::Log::info("social: initialised");
  // Runs before initialize returns, with initialized_ already true; an empty function is allowed.
  if (done) done();
}

void LoggingSocialSdk::activateApp() {
  ++activations_;
  eng::Log::info("social: app activated");
}

void LocalAttribution::useApiKey(std::string_view apiKey) {
  keyLength_ = apiKey.size();
  calls_.push_back("instance");
  if (apiKey.empty()) eng::Log::warning("attribution: no API key is set");
}

void LocalAttribution::optIn() {
  calls_.push_back("optIn");
  eng::Log::info("attribution: opted in");
}

void LocalAttribution::optOut() {
  calls_.push_back("optOut");
  eng::Log::info("attribution: opted out");
}

void LocalAttribution::connect() {
  calls_.push_back("connect");
  eng::Log::info("attribution: started");
}

int RecordingHaptics::count(const std::string& call) const {
  int n = 0;
  for (auto& c : calls_) n += c == call;
  return n;
}

void RecordingHaptics::playImpact(platform::ImpactStyle style) {
  // The style's numeric value is the index, so the names have to follow the enum's order and its
  // values have to run from 0 to 2.
  const char* names[] = {"impact:light", "impact:medium", "impact:heavy"};
  calls_.push_back(names[static_cast<int>(style)]);
}

void RecordingHaptics::playNotification(platform::NotificationType type) {
  // Indexed in the same way: a new notification type needs its name added at the matching place.
  const char* names[] = {"notification:success", "notification:warning", "notification:failure"};
  calls_.push_back(names[static_cast<int>(type)]);
}

}  // namespace services
