// Windows names files in UTF-16: the wide open reaches every name, where the narrow one only
// reaches those of the system's code page.
#include "host/HostServices.h"

#include <stdio.h>

std::FILE* OpenFileForReading(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"rb"); }
