// Whether a program of this name is on PATH, as the shell finds it: tests that run a system tool
// skip where it is not installed.
#pragma once

#include <cstdlib>
#include <string>

inline bool ToolOnPath(const std::string& tool)
{
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}
