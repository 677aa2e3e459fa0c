// Where LoadLibraryA looks for a bare file name, what it saw in each folder, and a seam for tests.
#pragma once

#include "winapi/Win32Types.h"

#include <string>
#include <vector>

// The folders in use: the system's (DefaultModuleSearchFolders in host/HostServices.h) unless a
// test has set others.
std::vector<std::string> ModuleSearchFolders();
void SetModuleSearchFolders(std::vector<std::string> folders);
void ResetModuleSearchFolders();

// What one folder of the search held under the file name.
enum class ModuleLookOutcome {
    Missing,     // nothing of that name: the search goes on
    NotAFile,    // a folder or other non-file of that name: passed over, the search goes on
    Unreadable,  // a file that could not be read (or a folder that could not be looked in, which
                 // the search passes over)
    TooLarge,    // a file over MaxModuleFileSize: the search ends without a module
    NotAModule,  // a file that is no sound PE image: the search ends without a module
    Loaded,      // the module the search returned
};

struct ModuleLook {
    std::string Folder;
    ModuleLookOutcome Outcome = ModuleLookOutcome::Missing;
    friend bool operator==(const ModuleLook&, const ModuleLook&) = default;
};

// One LoadLibraryA of a bare file name: every folder it looked in, in order, up to the one that
// decided, and the handle it returned. Kept so that a caller whose module turns out missing or
// lacking can say where it was looked for; the loader itself reports nothing.
struct ModuleSearchRecord {
    std::string FileName;
    std::vector<ModuleLook> Looks;
    HMODULE Module = nullptr;
};

// The most recent search for a bare file name; FileName is "" before the first.
const ModuleSearchRecord& LastModuleSearch();
void RecordModuleSearch(ModuleSearchRecord record);
