/*
 * Wraps the engine's file calls with the limits and permissions the boards' files need, and turns
 * their results into a plain value or bool, logging notices on the way.
 */
#include "services/boards/private_files.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/owned_files.h"
#include "engine/core/read_file.h"

namespace services {

namespace {
// 1u << 20 is 1,048,576 bytes.
constexpr std::size_t kMostBytes = 1u << 20;

void tell(const std::string& notice) {
  if (!notice.empty()) eng::Log::warning("boards: " + notice);
}
}  // namespace

std::optional<std::string> readPrivateFile(const std::string& path) {
  std::string text;
  int err = 0;
  // Each status but Ok gives the same silent nullopt, so a caller cannot tell an absent file from
  // a refused one.
  if (eng::readRegularFile(path, kMostBytes, &text, &err, eng::Links::Refuse) != eng::ReadStatus::Ok)
    return std::nullopt;
  return text;
}

bool writePrivateFile(const std::string& path, std::string_view text) {
  std::string notice, why;
  const bool written = eng::writeFileAtomically(path, text, &notice, &why, 0600);
  tell(notice);
  return written;
}

bool makePrivateFolder(const std::string& path) {
  std::string notice;
  int err = 0;
  const bool made = eng::ensureOwnedFolder(path, &notice, &err, 0700);
  tell(notice);
  if (!made) eng::Log::error("boards: " + path + ": " + std::strerror(err));
  return made;
}

}  // namespace services
