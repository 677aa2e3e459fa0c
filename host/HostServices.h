// What the program asks of the system it runs on: its own file, the player's data folder,
// where the picture library is looked for, and a file opened by its path. This header is the
// whole interface; the backend built in answers it (vcl/<backend>/host/), so the reader, the
// stand-in and the picture tool ask the same way on every platform.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The program file's absolute path with every link resolved, or "" when the system does not say.
std::string ProgramFilePath();

// The folders LoadLibraryA looks in for a bare file name, in order, from the real environment.
// Never the current directory. Without the program's own path its folders are left out.
std::vector<std::string> DefaultModuleSearchFolders();

// The player's data folder on this system, where a library of their own goes and is looked for
// before the installed one; "" when there is none.
std::string DefaultPlayerDataFolder();

// The file at `path` opened for reading its bytes, or null when the system will not open it. The
// caller closes it (std::fclose). Each system takes its own kind of path: Windows wide names.
std::FILE* OpenFileForReading(const std::filesystem::path& path);
