// Linux names files in bytes, the program's UTF-8 as it is.
#include "host/HostServices.h"

std::FILE* OpenFileForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }
