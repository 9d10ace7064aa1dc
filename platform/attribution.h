// Install attribution: opt in or out, then connect. The API key is a build setting and is never logged.
#pragma once
#include <string_view>

namespace platform {

class Attribution {
 public:
  virtual ~Attribution() = default;
  // Selects the instance for the app's API key.
  virtual void useApiKey(std::string_view apiKey) = 0;
  virtual void optIn() = 0;
  virtual void optOut() = 0;
  virtual void connect() = 0;
};

}  // namespace platform
