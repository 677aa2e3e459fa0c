// Finding, before any picture is read, the file an output name would really replace.
#pragma once

#include <filesystem>
#include <vector>

// Follows `output` through symbolic links to the file that writing it replaces or creates, so
// the link itself survives. Throws PictureError naming `output` when that file exists and is
// not a regular file (a folder, device, fifo or socket), when the links go round in circles,
// or when it is one of `inputs` (the same device and inode, however either was named).
std::filesystem::path ResolveOutput(const std::filesystem::path& output,
                                    const std::vector<std::filesystem::path>& inputs);
