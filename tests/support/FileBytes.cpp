// Whole files as bytes; a file that cannot be read or written throws.
#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Moves whole files to and from byte vectors in binary mode, so line endings pass through
// unchanged.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed as well, so this one check covers both opening and
    // writing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
