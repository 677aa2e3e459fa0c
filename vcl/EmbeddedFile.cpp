// The program's embedded files: the tables in use, newest first. The list is made on first use,
// while the first table is being made, so it outlives every table, generated ones included,
// whatever order the program's static objects are made and ended in.
#include "vcl/EmbeddedFile.h"

#include "vcl/Exception.h"

#include <algorithm>

namespace {

std::vector<const EmbeddedFileTable*>& TablesInUse()
{
    static std::vector<const EmbeddedFileTable*> tables;
    return tables;
}

}  // namespace

EmbeddedFileTable::EmbeddedFileTable(std::span<const EmbeddedFile> files) : files_(files)
{
    TablesInUse().push_back(this);
}

EmbeddedFileTable::~EmbeddedFileTable()
{
    auto& tables = TablesInUse();
    tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

const EmbeddedFile* EmbeddedFileTable::Find(const String& name) const
{
    for (const EmbeddedFile& file : files_)
        if (name == file.Name) return &file;
    return nullptr;
}

std::vector<unsigned char> ReadEmbeddedFile(const String& name)
{
    const auto& tables = TablesInUse();
    for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        if (const EmbeddedFile* file = (*table)->Find(name)) return {file->Bytes, file->Bytes + file->Size};
    throw Exception("The program holds no file " + name);
}
