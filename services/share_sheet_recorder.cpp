/*
 * Stores owned copies of the three texts, since the views may end with the call. The file itself
 * is not opened or checked.
 */
#include "services/share_sheet_recorder.h"

#include "engine/core/log.h"

namespace services {

void RecordingShareSheet::share(std::string_view filePath, std::string_view subject, std::string_view text) {
  // Growing the vector can move its items, so a pointer from last() holds only until the next
  // share.
  shares_.push_back({std::string(filePath), std::string(subject), std::string(text)});
  eng::Log::info("Share sheet: \"" + std::string(subject) + "\" - \"" + std::string(text) + "\" with " +
                 std::string(filePath));
}

}  // namespace services
