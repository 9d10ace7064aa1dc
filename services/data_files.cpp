/*
 * Reads, sets aside and rewrites small data files, putting the caller's owner name in front of
 * each log line. JSON reading builds on the text read, so both share its size limit and link
 * refusal. A caller that finds a file unusable sets it aside first and saves only if that
 * succeeded.
 */
#include "services/data_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/move_aside.h"
#include "engine/core/owned_files.h"
#include "engine/core/read_file.h"

namespace services {

std::optional<std::string> readTextFile(const std::string& path, std::string_view owner) {
  std::string text;
  int err = 0;
  const eng::ReadStatus status =
      eng::readRegularFile(path, kMaxDataFileBytes, &text, &err, eng::Links::Refuse);
  if (status == eng::ReadStatus::Ok) return text;
  // A missing file is an ordinary case, such as a first run, so it alone stays out of the log.
  if (status != eng::ReadStatus::Missing)
    eng::Log::error(std::string(owner) + ": " + path + " is not read (" +
                    eng::readRefusal(status, kMaxDataFileBytes, err) + ")");
  return std::nullopt;
}

std::optional<eng::Json> readJsonObjectFile(const std::string& path, std::string_view owner) {
  auto text = readTextFile(path, owner);
  if (!text) return std::nullopt;
  std::string error;
  auto json = eng::Json::parse(*text, &error);
  // Malformed text reports the parser's error; text that parses to another kind, such as [1, 2],
  // reports "wrong type".
  if (!json || !json->isObject()) {
    eng::Log::error(std::string(owner) + ": " + path + " is not a JSON object (" +
                    (json ? std::string("wrong type") : error) + ")");
    return std::nullopt;
  }
  return json;
}

bool keepAsideIfPresent(const std::string& path, std::string_view owner) {
  struct stat st {};
  // lstat looks at the link itself, so a link whose target is gone still counts as present.
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
  int err = 0;
  // Something other than a regular file is first cleared by the engine; if that fails, it falls
  // through to the same move as a damaged file.
  if (std::string notice; !S_ISREG(st.st_mode) && eng::clearWayForFile(path, &notice, &err)) {
    eng::Log::warning(std::string(owner) + ": " + notice);
    return true;
  }
  const std::string aside = eng::moveAside(path, ".damaged", &err);
  if (!aside.empty()) {
    eng::Log::warning(std::string(owner) + ": " + path + " is kept as " + aside);
    return true;
  }
  eng::Log::error(std::string(owner) + ": " + path + " could not be kept aside (" + std::strerror(err) +
                  "); it is not saved over");
  return false;
}

bool writeDataFile(const std::string& path, std::string_view text, std::string_view owner) {
  std::string notice, why;
  const bool written = eng::writeFileAtomically(path, text, &notice, &why);
  if (!notice.empty()) eng::Log::warning(std::string(owner) + ": " + notice);
  if (!written) eng::Log::error(std::string(owner) + ": cannot save " + why);
  return written;
}

}  // namespace services
