// Child processes run through fork/exec, without a shell.
#include "tests/support/ChildProcess.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program in a forked child under the chosen limits and environment, then reports how it
// ended, its peak memory and its two output streams. This overload only packs the size limit into
// a RunOptions and passes it on. The other makes all its changes between fork and execv, so they
// affect the child and not the test program.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::uint64_t fileSizeLimit)
{
    RunOptions options;
    options.FileSizeLimit = fileSizeLimit;
    return RunProgram(program, arguments, options);
}

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments, const RunOptions& options)
{
    TempFolder capture("run");
    const std::string outPath = (capture / "out").string(), errPath = (capture / "err").string();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Setup failures end the child with 126 for redirection, 125 for limits and 127 for execv,
        // which the caller finds in ExitCode.
        if (!std::freopen(outPath.c_str(), "wb", stdout) || !std::freopen(errPath.c_str(), "wb", stderr)) _exit(126);
        if (options.FileSizeLimit != 0) {
            // Ignored, a write past the limit fails with EFBIG; otherwise SIGXFSZ ends the program.
            std::signal(SIGXFSZ, options.KilledByFileLimit ? SIG_DFL : SIG_IGN);
            const rlimit limit{options.FileSizeLimit, options.FileSizeLimit};
            // The default action of SIGXFSZ also dumps core; a zero limit keeps that file from
            // being written.
            const rlimit noCore{0, 0};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || setrlimit(RLIMIT_CORE, &noCore) != 0) _exit(125);
        }
        for (const std::string& change : options.Environment) {
            // Only the first equals sign separates, so A=b=c sets A to b=c, and A= sets it to an
            // empty value rather than removing it.
            const auto equals = change.find('=');
            if (equals == std::string::npos)
                unsetenv(change.c_str());
            else
                setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the resource usage of this one child along with its status. The loop repeats
    // the call if a signal interrupts it.
    while (wait4(child, &status, 0, &usage) < 0) {
    }
    CommandResult result;
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.PeakKilobytes = usage.ru_maxrss;
    result.Out = ReadBytes(outPath);
    const std::vector<std::uint8_t> errors = ReadBytes(errPath);
    result.Errors.assign(errors.begin(), errors.end());
    return result;
}
