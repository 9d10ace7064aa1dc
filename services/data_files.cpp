#include "services/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/move_aside.h"
#include "engine/core/read_file.h"

namespace services {

namespace {
bool writeAll(std::FILE* f, std::string_view text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}
}  // namespace

std::optional<std::string> readTextFile(const std::string& path, std::string_view owner) {
  std::string text;
  int err = 0;
  const eng::ReadStatus status = eng::readRegularFile(path, kMaxDataFileBytes, &text, &err);
  if (status == eng::ReadStatus::Ok) return text;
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
  if (!json || !json->isObject()) {
    eng::Log::error(std::string(owner) + ": " + path + " is not a JSON object (" +
                    (json ? std::string("wrong type") : error) + ")");
    return std::nullopt;
  }
  return json;
}

bool keepAsideIfPresent(const std::string& path, std::string_view owner) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
  int err = 0;
  const std::string aside = eng::moveAside(path, ".damaged", &err);
  if (!aside.empty()) {
    eng::Log::warning(std::string(owner) + ": " + path + " is kept as " + aside);
    return true;
  }
  eng::Log::error(std::string(owner) + ": " + path + " could not be kept aside (" + std::strerror(err) +
                  "); it is not saved over");
  return false;
}

bool writeFileAtomically(const std::string& path, std::string_view text) {
  // One temporary name per process: two writers never truncate each other's half-written file.
  const std::string temp = path + ".tmp." + std::to_string(::getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  if (!writeAll(f, text) || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace services
