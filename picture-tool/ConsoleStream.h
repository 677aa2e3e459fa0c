// Text for a Windows console: the program's UTF-8 shown as the characters it means.
#pragma once

#include <cstdio>
#include <memory>
#include <ostream>

// A stream onto `file` (stdout or stderr). When that is a console, each flush goes through
// WriteConsoleW as UTF-16, so Hangul file names show whatever the console's code page; when it is
// redirected to a file or a pipe, the UTF-8 bytes go out as they are.
std::unique_ptr<std::ostream> ConsoleStream(std::FILE* file);
