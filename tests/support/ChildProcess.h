// Runs a program as a child process and collects what it did: status, output, peak memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CommandResult {
    int ExitCode = -1;  // -1 if the command did not exit normally
    int Signal = 0;     // the signal that ended it, if one did
    long PeakKilobytes = 0;  // the child's peak resident memory (ru_maxrss)
    std::vector<std::uint8_t> Out;
    std::string Errors;
    std::string OutText() const { return std::string(Out.begin(), Out.end()); }
};

// How a child process is run beyond its arguments.
struct RunOptions {
    // Non-zero: caps the size of any file the program writes. Writes beyond it fail, which is
    // how a full disk looks to the program; or, with KilledByFileLimit, SIGXFSZ kills it there
    // and then, as any signal could.
    std::uint64_t FileSizeLimit = 0;
    bool KilledByFileLimit = false;
    // Environment changes: NAME=value sets, a bare NAME removes.
    std::vector<std::string> Environment;
};

// Runs a program with arguments (no shell quoting needed) and collects both output streams.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const RunOptions& options = {});
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::uint64_t fileSizeLimit);
