// Starts the ad mediation service, forwards consent and pause to it and shows the banner.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/world.h"

namespace publisher {

class ISController : public eng::ComponentOf<ISController> {
 public:
  bool showDebug = false;
  // The application key, a setting shared by all instances.
  static std::string appKey;

  void InitIS();
  // The application went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);
  // Called with the player's consent decision whenever the publisher kit announces it.
  void ForwardConsent(bool consent);
  void onDestroy() override;

 private:
  void debug(const std::string& line) const;
  std::uint64_t consentToken_ = 0;
};

}  // namespace publisher
