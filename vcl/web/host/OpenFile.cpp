// The page's file system (Emscripten's, in memory) names files in UTF-8 bytes.
#include "host/HostServices.h"

std::FILE* OpenFileForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }
