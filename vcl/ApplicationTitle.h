// The application's title from its program file's name.
#pragma once

#include "vcl/TextAndNumbers.h"

// Folder stripped, cut at the first ".", every letter after the first in lower case:
// "/usr/bin/tavelo" gives "tavelo", "TAVELO.EXE" gives "Tavelo".
String ApplicationTitleFromPath(const String& programPath);

// The title of this process, from the file it was started from.
String ProgramFileTitle();
