// The boards as a session played with a boards server sees them while the server cannot be
// reached: every board offline, every change refused. A replay of such a session plays with
// these, so the boards' controls stand where the recorded session had them and its taps land on
// the same controls. Answers come at once.
#pragma once
#include "platform/public_boards.h"

namespace services {

class OfflineBoards : public platform::PublicBoards {
 public:
  void load(std::string_view, platform::BoardSpan, std::function<void(platform::PublicBoard)> done) override;
  std::optional<bool> appearsPublicly() const override { return std::nullopt; }
  void setAppearsPublicly(bool, std::function<void(bool)> done) override;
  std::string pseudonym() const override { return {}; }
  void deleteMyData(std::function<void(bool, std::string)> done) override;
  std::string lastRefusal() const override { return {}; }
  void setPseudonym(std::string, std::function<void(bool, std::string)> done) override;
  std::string notice() const override { return {}; }
  void offerTransfer(std::function<void(std::optional<std::string>, std::string)> done) override;
  void claimTransfer(std::string, std::function<void(bool, std::string)> done) override;
};

}  // namespace services
