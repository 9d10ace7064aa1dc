// Folder creation without <filesystem> (which would pull the C++ streams into the web page).
#pragma once
#include <string>

namespace eng {

// Creates dir and any missing parents. False, with *err set to an errno value, when it cannot
// (or a part of the path is not a folder).
bool makeDirs(const std::string& dir, int* err);

}  // namespace eng
