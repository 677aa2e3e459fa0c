// The command line of tavelo-pictures, callable without a process around it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit status for a finished run, for bad input or a failed write, and for a misused command line.
inline constexpr int ToolSuccess = 0;
inline constexpr int ToolFailed = 1;
inline constexpr int ToolUsageError = 2;

// Runs the tool on `arguments` (without the program name). Help goes to `out`; a problem goes
// to `errors` as a line starting with the program name (a misused command line adds a pointer
// to --help).
int RunPictureTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
