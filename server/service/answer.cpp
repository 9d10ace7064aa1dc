/*
 * Builds the JSON body of a failed call and finds the sentence that goes with a refusal code. The
 * code is for programs to test and the message for people to read, so wording can change here
 * without touching the codes.
 */
#include "server/service/answer.h"

#include <map>

namespace server {

Answer errorAnswer(int status, std::string code, std::string message) {
  return Answer{status,
                eng::Json::object().with("error", std::move(code)).with("message", std::move(message))};
}

// The table is built once, on the first call, and only read afterwards, so threads can share it. A
// code with no entry gets the general sentence, so a new code works before it has words of its
// own.
std::string refusalMessage(const std::string& code) {
  static const std::map<std::string, std::string, std::less<>> kMessages = {
      {"bad_journal", "The run's record could not be read."},
      {"too_large", "The run's record is too large."},
      {"too_long", "The run is longer than the server checks."},
      {"seed_mismatch", "The run did not start from the game the server handed out."},
      {"clock_mismatch", "The run did not start at the time the server handed out."},
      {"ticket_used", "This run was already sent with a different record."},
      {"ticket_expired", "This run was started too long ago to count."},
      {"unknown_ticket", "The server did not start this run."},
      {"hash_mismatch", "Played again, the run did not end as recorded."},
      {"unknown_start", "The run started from progress the server has not seen."},
      {"settings_mismatch", "The run was played with other settings than the server's."},
      {"too_fast", "The run arrived sooner than it could have been played."},
      {"other_player", "This run belongs to another player."},
  };
  auto it = kMessages.find(code);
  return it == kMessages.end() ? "The run was refused." : it->second;
}

}  // namespace server
