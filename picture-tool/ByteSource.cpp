// Bytes in memory; an open file's are read by ReadOnlyFile.cpp (or its Windows counterpart).
#include "picture-tool/ByteSource.h"

#include "picture-tool/PictureError.h"

#include <cstring>

void MemorySource::Read(std::uint64_t offset, std::size_t count, std::uint8_t* into)
{
    if (offset > bytes_.size() || count > bytes_.size() - offset) throw PictureError("read past the end of the file");
    if (count != 0) std::memcpy(into, bytes_.data() + offset, count);
}
