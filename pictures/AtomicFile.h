// Replacing a file only once its new contents are complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Writes `bytes` to a temporary file beside `path`, then renames it over `path`, so a reader
// sees either the old file or the whole new one. Throws PictureError (after removing the
// temporary file) if anything fails; `path` is then untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
