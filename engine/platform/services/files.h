#pragma once
// File helpers shared by the save files, the preference store, the maps and
// the automation output. Reads take regular files only and never block (a
// FIFO or a device reads as nothing); every read is bounded.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Bytes a whole-file read takes unless its caller gives a smaller limit.
inline constexpr size_t kMaxWholeFileBytes = 64u << 20;

// Makes `path` a folder this process can write files in: creates it and
// its missing parents. Returns why it cannot be one ("is not a folder",
// "lies under ..., which is not a folder", "cannot be created: ...",
// "cannot be written"), or an empty string when it is ready.
std::string prepareWritableFolder(const std::string& path);

// A regular file stands at `path` (a link to one counts).
bool fileExists(const std::string& path);
// Nothing at all stands at `path`: no file, folder, device, FIFO or link,
// not even a link that leads nowhere.
bool nothingAt(const std::string& path);
// Nothing stands at `path`, or a regular file does: a name a replace may
// write to without destroying something else.
bool newOrRegularFile(const std::string& path);

// The first `maxBytes` bytes of a regular file (all of it when shorter);
// nothing when it is no regular file or cannot be read.
std::optional<std::string> readFilePrefix(const std::string& path, size_t maxBytes);
// The whole content of a regular file of at most `maxBytes` bytes; nothing
// when it is larger, no regular file, or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes = kMaxWholeFileBytes);

// Whether a replace waits for the disk. Synced, the new content survives a
// power cut once the replace returns; Unsynced skips the flushes, for
// throwaway folders whose content matters only while the process runs (a
// crash of the process still leaves the old or the new content).
enum class Durability { Synced, Unsynced };

// Replaces the content so that a crash at any moment leaves either the old
// or the new content, never a truncated file: writes a new temporary file in
// the same folder, flushes it to disk, then renames it over the old one. The
// two halves below are what it does, in order. Only a regular file, or
// nothing, is replaced: a folder, FIFO, device or link at `path` stays as
// it is and false is returned. On failure `error`, when given, gets the
// cause ("No space left on device", "is not a regular file", ...).
bool replaceFileAtomically(const std::string& path, const std::string& content,
                           Durability durability = Durability::Synced, std::string* error = nullptr);

// First half: creates a temporary file beside `path` under a fresh unique
// name (exclusively: never an existing file, never through a link), writes
// `content` and flushes it to disk (when Synced). Returns the temporary's
// path; on failure no temporary file is left, nothing is returned and
// `error`, when given, gets the cause.
std::optional<std::string> writeTemporaryFor(const std::string& path, const std::string& content,
                                             Durability durability = Durability::Synced,
                                             std::string* error = nullptr);
// Second half: renames the temporary over `path` (atomic on POSIX) and
// flushes the folder so the rename itself is on disk (when Synced). On
// failure the temporary is removed and `error`, when given, gets the cause.
bool commitTemporary(const std::string& temporary, const std::string& path, Durability durability = Durability::Synced,
                     std::string* error = nullptr);
// Removes the file at `path` and flushes the folder so the removal is on
// disk (when Synced). A path where nothing stands counts as removed; `error`,
// when given, gets the cause of a failure.
bool removeFileDurably(const std::string& path, Durability durability = Durability::Synced,
                       std::string* error = nullptr);

// Whether a file name (no folder) is one of the temporaries above.
bool isTemporaryName(const std::string& name);
// Removes the temporaries that writers which died left in `folder`; returns
// how many. Only for the owner of the folder, when no write is under way.
int removeLeftTemporaries(const std::string& folder);

}  // namespace engine
