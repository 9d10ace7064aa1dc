// Whole-file reads of the files the game finds in its folders, bounded and non-blocking:
// only regular files are read (a pipe, a device or a folder is refused without waiting on it),
// and never more than a cap, so an endless or huge file cannot stall start-up or fill memory.
#pragma once
#include <cstddef>
#include <string>

namespace eng {

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };
// A file the game keeps in its data folder is never read through a link (NotRegular, *err ELOOP);
// a file the player names (a script, a font) may be one.
enum class Links { Follow, Refuse };

// Reads path into *out. Missing when nothing is there; Failed with *err an errno value.
ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string* out, int* err,
                           Links links = Links::Follow);

// A short reason for a status, for a log line ("not a regular file"; "empty" for Ok, for a reader
// that needs some bytes).
std::string readRefusal(ReadStatus status, std::size_t maxBytes, int err);

}  // namespace eng
