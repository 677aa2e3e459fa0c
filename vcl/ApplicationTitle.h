// The application's title from its program file's name.
#pragma once

#include "vcl/TextAndNumbers.h"

// Folder stripped, cut at the first ".", every letter after the first in lower case:
// "/usr/bin/tavelo" gives "tavelo", "TAVELO.EXE" gives "Tavelo".
String ApplicationTitleFromPath(const String& programPath);

// The title of this process, from the file it was started from.
String ProgramFileTitle();

// The name a program goes by in its lines on standard error, on every platform: the file's name
// without its folder and without the ".exe" a Windows program carries, its case kept:
// "/usr/bin/tavelo" and "C:\Games\tavelo.exe" both give "tavelo".
String ProgramNameFromPath(const String& programPath);

// This process's, from the file it was started from; "program" when the system does not say.
String ProgramName();
