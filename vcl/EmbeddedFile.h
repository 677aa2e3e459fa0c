// Files compiled into the program (layouts, the title picture, the icon), read by name. They are
// byte tables that the build generates (tavelo_embed_files in cmake/EmbedFiles.cmake), the same on
// every backend: no toolkit's resource system is involved.
#pragma once

#include "vcl/TextAndNumbers.h"

#include <cstddef>
#include <span>
#include <vector>

struct EmbeddedFile {
    const char* Name;
    const unsigned char* Bytes;
    std::size_t Size;
};

// One table of files: while it lives, ReadEmbeddedFile finds its files, before those of tables
// made earlier. A generated table is a static object, so it lives as long as the program; a test
// makes one of its own for a file the program does not hold.
class EmbeddedFileTable {
public:
    explicit EmbeddedFileTable(std::span<const EmbeddedFile> files);
    ~EmbeddedFileTable();
    EmbeddedFileTable(const EmbeddedFileTable&) = delete;
    EmbeddedFileTable& operator=(const EmbeddedFileTable&) = delete;

    const EmbeddedFile* Find(const String& name) const;

private:
    std::span<const EmbeddedFile> files_;
};

// Raises Exception when the program holds no such file.
std::vector<unsigned char> ReadEmbeddedFile(const String& name);
