#pragma once
// Where the engine writes a picture of its own (a screenshot, a photo, a generated picture), it
// writes only to a regular file or to a name that is free. Anything else at the path (a device, a
// FIFO, a symbolic link, a folder) would be replaced by the rename that makes the write whole, or
// would be written through, so it is refused. A picture written into the player's data folder
// stays inside it: a folder on the way that is a link (a "photos" folder pointing elsewhere) is
// refused as well, since every write through it would land outside.
#include <filesystem>
#include <span>
#include <string>

namespace engine {

/// Why `file` must not be written: empty when it names a regular file or nothing yet (its folder
/// may still be missing); otherwise the reason as words for a log line ("it is a symbolic link",
/// "it is a device", "it is a FIFO", "it is a folder", "it names no file", ...).
std::string RefusedFileTarget(const std::filesystem::path& file);

/// True when `file` may be written (RefusedFileTarget is empty); otherwise false after one error
/// line with `subsystem` as its prefix, naming the file and the reason.
bool AcceptsFileTarget(const std::filesystem::path& file, const char* subsystem);

/// Why `file` must not be written as a file inside `root`: empty when it lies inside `root` (by its
/// name, with no ".." leading out) and every folder between them that exists is a folder and not a
/// link; otherwise the reason, naming the folder at fault ("/data/photos is a symbolic link").
/// `root` itself may be a link: where the data folder lies is the player's choice.
std::string RefusedFolderWithin(const std::filesystem::path& file, const std::filesystem::path& root);

/// Writes `bytes` to `file` whole or not at all: into a fresh file beside it (created exclusively,
/// never through a link) that is then renamed over it. Creates missing folders. With `within`
/// given, the file must stay inside that folder (see RefusedFolderWithin). False after one error
/// line with `subsystem` as its prefix, naming the file and the reason.
bool WriteFileWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes, const char* subsystem,
                    const std::filesystem::path& within = {});

}  // namespace engine
