/*
 * Keeps small named texts behind one interface, either in a map in memory or as one file per name
 * in a private folder. The folder version checks each name before it builds a path, and when the
 * folder cannot be used its reads find nothing and its writes return false. Both list their names
 * in byte order, which the boards client needs to send its runs oldest first.
 */
#include "services/boards/boards_store.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/log.h"
#include "services/boards/private_files.h"

namespace services {

namespace {
// The client's names: letters, digits, '-' and '.', never a path or a hidden file.
bool isPlainName(std::string_view name) {
  // Uppercase letters and slashes are refused. A queued run's name takes 45 characters (4 + 8 + 1
  // + 32), well within the 80.
  return !name.empty() && name.size() <= 80 && name[0] != '.' &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") == std::string_view::npos;
}
}  // namespace

std::optional<std::string> MemoryBoardsStore::read(std::string_view name) {
  auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

bool MemoryBoardsStore::write(std::string_view name, std::string_view text) {
  texts_[std::string(name)] = std::string(text);
  return true;
}

void MemoryBoardsStore::remove(std::string_view name) {
  auto it = texts_.find(name);
  if (it != texts_.end()) texts_.erase(it);
}

std::vector<std::string> MemoryBoardsStore::names() {
  std::vector<std::string> out;
  // The map is already sorted by name, so no sort is needed here.
  for (auto& [name, text] : texts_) out.push_back(name);
  return out;
}

FolderBoardsStore::FolderBoardsStore(std::string folder) : folder_(std::move(folder)) {
  usable_ = makePrivateFolder(folder_);
  if (!usable_) eng::Log::error("boards: cannot use the folder " + folder_ + "; nothing is kept for later");
}

std::string FolderBoardsStore::pathOf(std::string_view name) const {
  return folder_ + "/" + std::string(name);
}

std::optional<std::string> FolderBoardsStore::read(std::string_view name) {
  if (!usable_ || !isPlainName(name)) return std::nullopt;
  return readPrivateFile(pathOf(name));
}

bool FolderBoardsStore::write(std::string_view name, std::string_view text) {
  if (!usable_ || !isPlainName(name)) return false;
  if (writePrivateFile(pathOf(name), text)) return true;
  eng::Log::error("boards: cannot write " + pathOf(name));
  return false;
}

void FolderBoardsStore::remove(std::string_view name) {
  // A file that is already gone is no error, so the result of unlink is ignored.
  if (usable_ && isPlainName(name)) ::unlink(pathOf(name).c_str());
}

std::vector<std::string> FolderBoardsStore::names() {
  std::vector<std::string> out;
  if (!usable_) return out;
  DIR* dir = ::opendir(folder_.c_str());
  if (!dir) return out;
  while (dirent* e = ::readdir(dir))
    if (isPlainName(e->d_name) && std::string_view(e->d_name).find(".tmp.") == std::string_view::npos)
      out.emplace_back(e->d_name);
  ::closedir(dir);
  // readdir gives no particular order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace services
