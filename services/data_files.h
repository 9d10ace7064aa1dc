// Small files of the local services in their data folder: bounded whole-file reads, JSON
// objects, unusable files kept aside and atomic rewrites. Failures are logged, never thrown.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace services {

// Far above any real settings file; a bigger one is refused rather than read.
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;

// The whole file, or nothing: silently when it is absent, with an error line naming `owner` when
// it is a link (never followed) or not a regular file, is larger than kMaxDataFileBytes or cannot be read.
// Never blocks.
std::optional<std::string> readTextFile(const std::string& path, std::string_view owner);

// A JSON object read from path. Nothing, silently, when the file is absent;
// nothing with an error line naming `owner` when it is not a JSON object.
std::optional<eng::Json> readJsonObjectFile(const std::string& path, std::string_view owner);

// Moves whatever is at path (a file that could not be used) aside as path.damaged, -2, ...,
// so that saving over path loses nothing; logged. True when nothing is left at path.
bool keepAsideIfPresent(const std::string& path, std::string_view owner);

// Replaces the file's contents atomically, never through a link (eng::writeFileAtomically);
// what was moved aside and any failure are logged, naming `owner`.
bool writeDataFile(const std::string& path, std::string_view text, std::string_view owner);

}  // namespace services
