// Stand-ins for the social SDK, install attribution and haptics: they record
// what was asked of them, so every feature can be followed end to end.
#pragma once
#include <string>
#include <vector>

#include "platform/attribution.h"
#include "platform/haptics.h"
#include "platform/social.h"

namespace services {

class LoggingSocialSdk : public platform::SocialSdk {
 public:
  bool isInitialized() const override { return initialized_; }
  void initialize(std::function<void()> done) override;
  void activateApp() override;
  int activations() const { return activations_; }

 private:
  bool initialized_ = false;
  int activations_ = 0;
};

class LocalAttribution : public platform::Attribution {
 public:
  // Only whether a key was given is kept; the key itself is never stored or logged.
  void useApiKey(std::string_view apiKey) override;
  void optIn() override;
  void optOut() override;
  void connect() override;
  const std::vector<std::string>& calls() const { return calls_; }
  bool hasKey() const { return keyLength_ > 0; }

 private:
  std::vector<std::string> calls_;
  std::size_t keyLength_ = 0;
};

class RecordingHaptics : public platform::Haptics {
 public:
  // "impact:light", "notification:success", "selection".
  const std::vector<std::string>& calls() const { return calls_; }
  int count(const std::string& call) const;
  void clear() { calls_.clear(); }

 protected:
  void playImpact(platform::ImpactStyle style) override;
  void playNotification(platform::NotificationType type) override;
  void playSelection() override { calls_.push_back("selection"); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace services
