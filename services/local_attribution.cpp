/*
 * Each call is recorded and logged, and nothing is sent. connect relies on the key length left by
 * the latest useApiKey, so the key has to be given first; the opt-in decision changes only the
 * wording of its log line.
 */
#include "services/local_attribution.h"

#include "engine/core/log.h"

namespace services {

void LocalAttribution::useApiKey(std::string_view apiKey) {
  calls_.push_back("instance");
  keyLength_ = apiKey.size();
  if (apiKey.empty())
    eng::Log::warning("attribution: no API key is set");
  else
    eng::Log::info("attribution: instance for an API key of " + std::to_string(keyLength_) + " characters");
}

void LocalAttribution::optIn() {
  calls_.push_back("optIn");
  optedIn_ = true;
  eng::Log::info("attribution: opted in");
}

void LocalAttribution::optOut() {
  calls_.push_back("optOut");
  optedIn_ = false;
  eng::Log::info("attribution: opted out");
}

void LocalAttribution::connect() {
  calls_.push_back("connect");
  // A refused connect is already in calls_ by now, so the record shows attempts as well as
  // successes.
  if (!hasKey()) {
    eng::Log::warning("attribution: connect without an API key; nothing is attributed");
    return;
  }
  connected_ = true;
  eng::Log::info(optedIn_ ? "attribution: connected" : "attribution: connected, opted out");
}

}  // namespace services
