// The file this process was started from; the one place that asks the system for it.
#pragma once

#include <string>

// The program file's absolute path with every link resolved, or "" when the system does not say.
std::string ProgramFilePath();
