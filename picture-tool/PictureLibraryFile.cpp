// Packs the round pictures as bitmap resources of a resource-only DLL.
#include "picture-tool/PictureLibraryFile.h"

#include "picture-tool/DibEncoder.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/ResourceDll.h"

// Names each picture by its place in the vector and packs them all, encoded as DIBs, into one
// resource DLL.
std::string PictureResourceName(int index)
{
    // Two digits, tens first: 7 gives REDO07. An index must lie in 0 to 99.
    return "REDO" + std::string(1, static_cast<char>('0' + index / 10)) + static_cast<char>('0' + index % 10);
}

std::vector<std::uint8_t> BuildPictureLibrary(const std::vector<RgbImage>& pictures)
{
    // The loop below indexes up to PictureCount, so a shorter vector must stop here.
    if (pictures.size() != PictureCount)
        throw PictureError("the picture library needs " + std::to_string(PictureCount) + " pictures, not " +
                           std::to_string(pictures.size()));
    std::vector<DllResource> resources;
    for (int i = 0; i < PictureCount; ++i)
        resources.push_back({ResourceTypeBitmap, PictureResourceName(i), LanguageEnglishUs, EncodeDib(pictures[i])});
    return BuildResourceDll(resources);
}
