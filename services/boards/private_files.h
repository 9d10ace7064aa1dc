// The boards' own files in the data folder (the player's token, the runs waiting to go): made for
// this user alone (0600, folders 0700), where the data folder's own files are 0644, and opened
// without following links, so a link planted in the folder can neither redirect a write nor feed
// a read.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Up to 1 MiB (a journal's cap on the server); nothing when absent, not a regular file or larger.
std::optional<std::string> readPrivateFile(const std::string& path);
// Through a fresh temporary file renamed over path: a reader sees the old or the new text.
bool writePrivateFile(const std::string& path, std::string_view text);
// Makes the folder (0700) when missing; false when path is not a folder of its own (a link).
bool makePrivateFolder(const std::string& path);

}  // namespace services
