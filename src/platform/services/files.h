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
// same folder, flushes it to disk, then renames it over the old one.
bool replaceFileAtomically(const std::string& path, const std::string& content);

}  // namespace engine
