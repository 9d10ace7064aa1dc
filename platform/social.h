// The social SDK: initialisation and app activation reports.
#pragma once
#include <functional>

namespace platform {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool isInitialized() const = 0;
  virtual void initialize(std::function<void()> done) = 0;
  virtual void activateApp() = 0;
};

}  // namespace platform
