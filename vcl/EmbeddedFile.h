// Files compiled into the program (layouts, the title picture, the icon), read by name.
#pragma once

#include "vcl/TextAndNumbers.h"

#include <vector>

// Raises Exception when the program holds no such file.
std::vector<unsigned char> ReadEmbeddedFile(const String& name);
