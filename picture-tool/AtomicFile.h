// Replacing a file only once its new contents are complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Writes `bytes` to a temporary file beside `path`, then renames it over `path`, so a reader
// sees either the old file or the whole new one. Throws PictureError (after removing the
// temporary file) if anything fails; `path` is then untouched. On Linux a process killed
// meanwhile leaves no temporary file; on Windows one killed outright may leave the temporary
// file, never a part of a file under `path`. `path` should be the real file, not a symbolic
// link to it (ResolveOutput finds it): the rename replaces whatever the name is.
// On Linux an existing file keeps its permission bits; a new one gets 0666 less the umask.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Linux only: the route WriteFileAtomically takes on file systems without O_TMPFILE, callable
// directly so it can be tried everywhere: a mkstemp file beside `path`, written and renamed with
// the termination signals held back, and removed on any failure.
void WriteFileThroughNamedTemporary(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
