// The boards' own files in the data folder (the player's token, the runs waiting to go): made for
// this user alone (0600, folders 0700) and opened without following links (engine/core's
// owned_files), so a link planted in the folder can neither redirect a write nor feed a read.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Up to 1 MiB (a journal's cap on the server); nothing when absent, not a regular file or larger.
std::optional<std::string> readPrivateFile(const std::string& path);
// Through a fresh temporary file renamed over path: a reader sees the old or the new text.
bool writePrivateFile(const std::string& path, std::string_view text);
// Makes the folder (0700) when missing, moving aside a link or file at its name; false (logged)
// when it cannot be had.
bool makePrivateFolder(const std::string& path);

}  // namespace services
