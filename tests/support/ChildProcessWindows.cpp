// Child processes run through CreateProcessW, their output captured in files. Windows has no
// limit on the size of a process's files, so FileSizeLimit is refused; the tests that need it are
// built on Linux only.
#include "tests/support/ChildProcess.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "vcl/win32/WindowsHeaders.h"
#include "winapi/Utf8Path.h"

#include <psapi.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs a program with its standard streams tied to files, waits for it to end, and returns its
// exit code, peak memory and both captured outputs. The overload that takes a size limit only
// wraps it in RunOptions; the other does the work. That one builds the command line with
// AppendQuoted, the variables with EnvironmentBlock and the three stream handles with
// InheritableFile, then starts the child. Text comes in as UTF-8 and is widened here before it
// reaches a Windows call. The captured files are read only after the child has ended, so nothing
// it wrote is missed.
std::wstring Wide(const std::string& text)
{
    return PathFromUtf8(text).wstring();
}

// One argument quoted as CommandLineToArgvW and the C runtime read it back: backslashes are
// literal except before a quote, where they are doubled along with the escaped quote.
void AppendQuoted(std::wstring& line, const std::wstring& argument)
{
    // An empty argument must take the quoted path: written bare it would vanish from the line and
    // shift the arguments after it. Text without blanks or quotes goes out unchanged, so a\b stays
    // a\b.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < argument.size() && argument[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        // A run of backslashes at the end stands before the closing quote, so it is doubled: one
        // trailing backslash is written as two and read back as one. Left single, it would escape
        // the closing quote and join the next argument to this one.
        if (i == argument.size()) {
            line.append(backslashes * 2, L'\\');
            break;
        }
        // Two backslashes and a quote become five backslashes and a quote: four read back as two,
        // and the fifth keeps the quote literal.
        if (argument[i] == L'"') {
            line.append(backslashes * 2 + 1, L'\\');
        } else {
            line.append(backslashes, L'\\');
        }
        line += argument[i];
    }
    line += L'"';
}

// Names compare without regard to case, as Windows compares them.
struct NoCase {
    // The map finds keys through this too, so a change to "path" replaces the value of "Path" and
    // the entry keeps the spelling it had.
    bool operator()(const std::wstring& a, const std::wstring& b) const
    {
        return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    }
};

// This process's environment with `changes` made, as the block CreateProcessW takes.
std::wstring EnvironmentBlock(const std::vector<std::string>& changes)
{
    std::map<std::wstring, std::wstring, NoCase> variables;
    std::vector<std::wstring> hidden;  // "=C:=C:\..." entries that carry each drive's current folder
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text(entry);
        // The search starts at the second character so that a leading '=' is not taken for the
        // separator. The entry is never empty here, because an empty one ends the block.
        const auto equals = text.find(L'=', 1);
        if (text[0] == L'=' || equals == std::wstring::npos)
            hidden.push_back(text);
        else
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    FreeEnvironmentStringsW(block);
    for (const std::string& change : changes) {
        // "NAME=value" sets a variable, "NAME=" sets it to nothing and a bare "NAME" removes it.
        // The split is at the first '=', so the value may hold more of them, and a later change to
        // the same name wins.
        const auto equals = change.find('=');
        if (equals == std::string::npos)
            variables.erase(Wide(change));
        else
            variables[Wide(change.substr(0, equals))] = Wide(change.substr(equals + 1));
    }
    std::wstring result;
    for (const std::wstring& entry : hidden) result += entry + L'\0';
    for (const auto& [name, value] : variables) result += name + L'=' + value + L'\0';
    // Each entry already ends in a null; this extra one marks the end of the block.
    result += L'\0';
    return result;
}

HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition)
{
    // TRUE lets a child inherit the handle; without it the stream handles in STARTUPINFOW would
    // mean nothing there.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + Utf8FromPath(path) + " for a child process");
    return file;
}

} // namespace

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::uint64_t fileSizeLimit)
{
    RunOptions options;
    options.FileSizeLimit = fileSizeLimit;
    return RunProgram(program, arguments, options);
}

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& arguments, const RunOptions& options)
{
    if (options.FileSizeLimit != 0) throw std::runtime_error("a file size limit for a child process needs Linux");
    TempFolder capture("run");
    const std::filesystem::path outPath = capture / "out", errPath = capture / "err";
    // A child that reads its input meets the end of the file at once instead of waiting for
    // someone to type.
    HANDLE input = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE output = InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE errors = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);

    std::wstring line;
    AppendQuoted(line, Wide(program));
    for (const std::string& a : arguments) {
        line += L' ';
        AppendQuoted(line, Wide(a));
    }
    std::wstring environment = EnvironmentBlock(options.Environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    const std::wstring application = Wide(program);
    // The command line is passed as a writable buffer because CreateProcessW may alter it in
    // place. The Unicode flag has to go with the wide environment block, which would otherwise be
    // read as narrow characters.
    const BOOL started = CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(), nullptr,
                                        &startup, &process);
    // Taken before the handles are closed, since those calls may replace the error code.
    const DWORD startError = GetLastError();
    CloseHandle(input);
    CloseHandle(output);
    CloseHandle(errors);
    if (!started) throw std::runtime_error("cannot start " + program + " (error " + std::to_string(startError) + ")");

    WaitForSingleObject(process.hProcess, INFINITE);
    CommandResult result;
    DWORD exitCode = 0;
    // The unsigned code keeps its bits as an int, so a child ended by 0xC0000005 reports
    // -1073741819.
    if (GetExitCodeProcess(process.hProcess, &exitCode)) result.ExitCode = static_cast<int>(exitCode);
    PROCESS_MEMORY_COUNTERS memory{};
    // The counters can still be read after the child has ended because its handle is open; 5242880
    // bytes give 5120.
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
        result.PeakKilobytes = static_cast<long>(memory.PeakWorkingSetSize / 1024);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    result.Out = ReadBytes(outPath);
    const std::vector<std::uint8_t> text = ReadBytes(errPath);
    result.Errors.assign(text.begin(), text.end());
    return result;
}
