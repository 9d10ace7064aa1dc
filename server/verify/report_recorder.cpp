/*
 * Passes each report on to the wrapped services, but records it, as a maximum per board, only
 * while the player is signed in.
 */
#include "server/verify/report_recorder.h"

#include <algorithm>

namespace server {

void ReportRecorder::reportScore(std::string_view boardId, long long score) {
  if (inner_->isSignedIn()) {
    auto it = reports_.find(boardId);
    if (it == reports_.end())
      reports_.emplace(std::string(boardId), score);
    else
      it->second = std::max(it->second, score);
  }
  inner_->reportScore(boardId, score);
}

}  // namespace server
