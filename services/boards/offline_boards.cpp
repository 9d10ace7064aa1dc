/*
 * Answers each boards request inside the call itself through the caller's callback, with an empty
 * board, a plain refusal or a refusal carrying kBoardsAway, and keeps no state between calls.
 */
#include "services/boards/offline_boards.h"

namespace services {

void OfflineBoards::load(std::string_view, platform::BoardSpan,
                         std::function<void(platform::PublicBoard)> done) {
  // An empty callback is skipped, here and below, because calling an empty std::function throws.
  if (done) done({});
}

void OfflineBoards::setAppearsPublicly(bool, std::function<void(bool)> done) {
  if (done) done(false);
}

void OfflineBoards::deleteMyData(std::function<void(bool, std::string)> done) {
  if (done) done(false, platform::kBoardsAway);
}

void OfflineBoards::setPseudonym(std::string, std::function<void(bool, std::string)> done) {
  if (done) done(false, platform::kBoardsAway);
}

void OfflineBoards::offerTransfer(std::function<void(std::optional<std::string>, std::string)> done) {
  if (done) done(std::nullopt, platform::kBoardsAway);
}

void OfflineBoards::claimTransfer(std::string, std::function<void(bool, std::string)> done) {
  if (done) done(false, platform::kBoardsAway);
}

}  // namespace services
