#pragma once
// File helpers shared by the save files and the preference store.
#include <optional>
#include <string>

namespace engine {

bool fileExists(const std::string& path);
// The whole content, or nothing when the file cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the content so that a crash at any moment leaves either the old
// or the new content, never a truncated file: writes a temporary file in the
// same folder, flushes it to disk, then renames it over the old one. The two
// halves below are what it does, in order.
bool replaceFileAtomically(const std::string& path, const std::string& content);

// The temporary file that a replace of `path` writes before the rename. One
// fixed name per file, so a temporary left by a writer that died is simply
// overwritten by the next replace and never piles up.
std::string temporaryPathFor(const std::string& path);
// First half: writes `content` to the temporary file and flushes it to disk.
// On failure no temporary file is left and false is returned.
bool writeTemporaryFor(const std::string& path, const std::string& content);
// Second half: renames the temporary file over `path` (atomic on POSIX) and
// flushes the folder so the rename itself is on disk.
bool commitTemporaryFor(const std::string& path);

}  // namespace engine
