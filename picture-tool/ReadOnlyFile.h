// Opening a picture file for reading, the one part of the import that differs by platform. The
// file is a C runtime descriptor on both, so FileSource and the JPEG reader's stdio stream share it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

struct ReadOnlyFileInfo {
    bool IsFolder = false;
    bool IsRegular = false;
    std::uint64_t Size = 0;
};

// A descriptor open for reading (not inherited by child processes), or -1 with errno set.
int OpenForReading(const std::filesystem::path& path);
// What the open file is; false with errno set.
bool DescribeOpenFile(int fd, ReadOnlyFileInfo& info);
// The descriptor as a stdio stream, which then owns it; nullptr with errno set.
std::FILE* StreamOfFile(int fd);
void CloseFile(int fd);
