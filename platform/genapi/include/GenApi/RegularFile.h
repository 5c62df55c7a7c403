// Files that are read whole (descriptions, feature sets, images, producers)
// must be regular files: a FIFO would block the reader, a device such as
// /dev/zero would never end.
#pragma once

#include <GenApi/Types.h>

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace GenApi {

// True for a regular file (links followed). Otherwise false, with the reason
// in `why` when given: "does not exist", "is a folder", "is a FIFO, not a
// regular file", "is a device, not a regular file", "is not a regular file".
bool IsRegularFile(const std::string& path, std::string* why = nullptr, bool* missing = nullptr);

// The content of a regular file of at most `limit` bytes. Throws
// FileNotFoundException for a missing file, FileIOException for anything
// else (not a regular file, too large, unreadable); `what` names the file's
// kind in the message ("Description file", "Feature set").
std::string ReadRegularFile(const std::string& path, uint64_t limit, const char* what);

// The process's file-creation mask, read without changing it (changing it
// to read it would race with other threads creating files).
mode_t CurrentUmask();

} // namespace GenApi
