// Where LoadLibraryA looks for a bare file name, with a seam for tests.
#pragma once

#include <string>
#include <vector>

// The program's own folder, then the folder the install puts libraries in (the program's folder
// joined with TAVELO_MODULE_SUBDIR). Never the current directory. Empty if the program's own
// path cannot be read.
std::vector<std::string> DefaultModuleSearchFolders();
// The folders in use: the defaults unless a test has set others.
std::vector<std::string> ModuleSearchFolders();
void SetModuleSearchFolders(std::vector<std::string> folders);
void ResetModuleSearchFolders();
