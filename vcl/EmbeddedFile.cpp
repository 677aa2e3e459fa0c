// Where the files live is the platform's business: a resource system, a resource section.
#include "vcl/EmbeddedFile.h"

#include "vcl/Platform.h"

std::vector<unsigned char> ReadEmbeddedFile(const String& name) { return CurrentPlatform().ReadEmbeddedFile(name); }
