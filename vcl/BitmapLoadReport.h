// The one line on standard error that says why a bitmap resource could not be read: which
// library file, every folder the module search looked in, and what it found in each.
#pragma once

#include "winapi/ModuleSearch.h"
#include "vcl/TextAndNumbers.h"
#include "winapi/WinTypes.h"

// The line without the program's name. `damage` is "" when the module lacks the resource, else
// why the resource could not be decoded; `search` is the search that gave `module` (a record of
// another module's search is passed over), or nullptr.
String DescribeBitmapLoadFailure(const ModuleSearchRecord* search, HMODULE module, const String& resourceName,
                                 const String& damage);

// Writes "program: " and that line to standard error, for the last LoadLibraryA's search, the
// first time a bitmap resource cannot be read in this process, and never again: a player who
// presses Start again learns nothing new from a second line.
void ReportBitmapLoadFailure(HMODULE module, const String& resourceName, const String& damage);

// Lets the next failure be reported again (tests, which play many programs in one process).
void ForgetReportedBitmapLoadFailure();
