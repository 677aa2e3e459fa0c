// A stream buffer that collects text and hands it to the console or the file at each flush.
#include "picture-tool/ConsoleStream.h"

#include "vcl/win32/WindowsHeaders.h"
#include "winapi/Utf8Path.h"

#include <io.h>
#include <streambuf>
#include <string>

namespace {

class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(std::FILE* file) : file_(file), console_(GetStdHandle(file == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE))
    {
        DWORD mode = 0;
        isConsole_ = console_ != nullptr && console_ != INVALID_HANDLE_VALUE && GetConsoleMode(console_, &mode);
        // The C runtime must not turn "\n" into "\r\n" behind our back in the redirected bytes of
        // one platform and not the other: a file gets exactly the program's text.
        if (!isConsole_) _setmode(_fileno(file_), 0x8000 /* _O_BINARY */);
    }
    ~ConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof()) pending_.push_back(traits_type::to_char_type(c));
        if (c == '\n') sync();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        if (pending_.find('\n') != std::string::npos) sync();
        return count;
    }
    int sync() override
    {
        if (pending_.empty()) return 0;
        bool ok = true;
        if (isConsole_) {
            const std::wstring wide = PathFromUtf8(pending_).wstring();
            DWORD written = 0;
            ok = WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
        } else {
            ok = std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size() && std::fflush(file_) == 0;
        }
        pending_.clear();
        return ok ? 0 : -1;
    }

private:
    std::FILE* file_;
    HANDLE console_;
    bool isConsole_ = false;
    std::string pending_;
};

class ConsoleOstream : public std::ostream {
public:
    explicit ConsoleOstream(std::FILE* file) : std::ostream(nullptr), buffer_(file) { rdbuf(&buffer_); }

private:
    ConsoleBuffer buffer_;
};

} // namespace

std::unique_ptr<std::ostream> ConsoleStream(std::FILE* file)
{
    return std::make_unique<ConsoleOstream>(file);
}
