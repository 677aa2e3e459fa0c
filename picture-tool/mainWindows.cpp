// Entry of tavelo-pictures.exe. The arguments come from the UTF-16 command line, not from main's
// argv (which is in the ANSI code page and loses any character outside it), and are passed on as
// UTF-8 like everywhere else in the program.
#include "picture-tool/ConsoleStream.h"
#include "picture-tool/PictureTool.h"
#include "vcl/win32/WindowsHeaders.h"
#include "winapi/Utf8Path.h"

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        std::fputs("tavelo-pictures: cannot read the command line\n", stderr);
        return ToolFailed;
    }
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) utf8.push_back(Utf8FromPath(std::filesystem::path(arguments[i])));
    LocalFree(arguments);
    const auto out = ConsoleStream(stdout);
    const auto errors = ConsoleStream(stderr);
    const int status = RunPictureTool(utf8, *out, *errors);
    out->flush();
    errors->flush();
    return status;
}
