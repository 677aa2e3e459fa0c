// The one line on standard error that says why a round's picture could not be read: which
// library file, every folder the module search looked in, and what it found in each.
#pragma once

#include "vcl/BitmapLoadReport.h"
#include "winapi/ModuleSearch.h"

// The line without the program's name. `search` is the search that gave the failure's module
// (a record of another module's search is passed over), or nullptr.
String DescribePictureLoadFailure(const ModuleSearchRecord* search, const BitmapLoadFailure& failure);

// Writes "program: " and that line to standard error, for the last LoadLibraryA's search, the
// first time a picture cannot be read in this process, and never again: a player who presses
// Start again learns nothing new from a second line. The box says only what is missing.
void ReportPictureLoadFailure(const BitmapLoadFailure& failure);

// Lets the next failure be reported again (tests, which play many rounds in one process).
void ForgetReportedPictureLoadFailure();
