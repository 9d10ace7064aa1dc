// Opening the files the game keeps in its data folder without ever reaching outside it: no open
// follows a symbolic link, temporary files are made fresh (never opened when something is already
// at their name), and a link or other non-file found at a name the game writes is moved aside,
// never written through. The folder may have been made by someone else (a shared temporary
// folder), so what stands at a name is never trusted.
#pragma once
#include <string>
#include <string_view>

namespace eng {

// What stands at path, seen without following a link: "a link", "a folder", "a pipe", ...;
// "" for a regular file or nothing.
std::string nonFileKind(const std::string& path);

// Moves whatever is at path aside (path.not-a-file, -2, ...) when it is not a regular file, so the
// name can take a file of the game's. True when the way is clear; *notice then says what was moved
// (empty when nothing was). False with *err (an errno value) when it could not be moved.
bool clearWayForFile(const std::string& path, std::string* notice, int* err);

// The same for a folder of the game's inside its data folder (the cache): a link or a file at its
// name is moved aside, then the folder is made (with mode when new). False with *err when it
// cannot be had.
bool ensureOwnedFolder(const std::string& path, std::string* notice, int* err, unsigned mode = 0755);

// Opens path for appending, creating it when absent, never through a link and never blocking (a
// pipe is refused). Read access too, so a caller can trim what it holds. -1 with *why when refused.
int openForAppend(const std::string& path, std::string* why);

// Opens path to be written from its start (a file written as it goes, such as a journal), after
// moving aside what is not a file there (said in *notice); never through a link, never blocking.
// -1 with *why when refused.
int openForWriting(const std::string& path, std::string* notice, std::string* why);

// Writes all of bytes to fd, going on after interruptions; false with errno set when it could not.
bool writeAll(int fd, std::string_view bytes);

// Replaces path's contents through path.tmp.<process id>, made fresh and renamed over path, so a
// reader sees the old or the new contents, never half; whatever is not a file at either name is
// moved aside first (said in *notice). False with *why when it was not written.
bool writeFileAtomically(const std::string& path, std::string_view text, std::string* notice,
                         std::string* why, unsigned mode = 0644);

}  // namespace eng
