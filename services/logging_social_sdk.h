// The social SDK on this device: initialisation succeeds at once and calls its
// completion; every call is logged and counted.
#pragma once
#include <functional>

#include "platform/social.h"

namespace services {

class LoggingSocialSdk : public platform::SocialSdk {
 public:
  bool isInitialized() const override { return initialized_; }
  void initialize(std::function<void()> done) override;
  void activateApp() override;

  int initializations() const { return initializations_; }
  int activations() const { return activations_; }

 private:
  bool initialized_ = false;
  int initializations_ = 0;
  int activations_ = 0;
};

}  // namespace services
