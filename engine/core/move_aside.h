// Moving a file (or whatever stands at a path) out of the way under a name no one uses yet,
// so a damaged copy or a folder where a file belongs is kept, never overwritten or deleted.
#pragma once
#include <string>
#include <string_view>

namespace eng {

// Renames path to the first free name of path+suffix, path+suffix-2, path+suffix-3, ...
// Returns that name, or "" with *err set (an errno value) when it could not be moved.
std::string moveAside(const std::string& path, std::string_view suffix, int* err);

}  // namespace eng
