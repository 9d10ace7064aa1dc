// Install attribution on this device: records the calls in order. Of the API
// key only whether one was given and its length are kept; its text is never
// stored, logged or shown.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/attribution.h"

namespace services {

class LocalAttribution : public platform::Attribution {
 public:
  void useApiKey(std::string_view apiKey) override;
  void optIn() override;
  void optOut() override;
  void connect() override;

  // "instance" (useApiKey), "optIn", "optOut", "connect", in call order.
  const std::vector<std::string>& calls() const { return calls_; }
  bool hasKey() const { return keyLength_ > 0; }
  std::size_t keyLength() const { return keyLength_; }
  // The last decision: nothing before the first opt-in or opt-out.
  bool optedIn() const { return optedIn_; }
  bool connected() const { return connected_; }

 private:
  std::vector<std::string> calls_;
  std::size_t keyLength_ = 0;
  bool optedIn_ = false;
  bool connected_ = false;
};

}  // namespace services
