// Windows: the C runtime's wide calls, which change the process's own environment too (the one
// GetEnvironmentVariableW reads), so Unicode values arrive whole.
#include "tests/support/ScopedEnvironment.h"

#include "winapi/Utf8Path.h"

#include <cstdlib>

namespace {

std::wstring Wide(const std::string& text)
{
    return PathFromUtf8(text).wstring();
}

void Put(const std::string& name, const char* value)
{
    // An empty value removes the variable.
    _wputenv_s(Wide(name).c_str(), value ? Wide(value).c_str() : L"");
}

} // namespace

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name_(name)
{
    if (const wchar_t* old = _wgetenv(Wide(name).c_str())) old_ = Utf8FromPath(std::filesystem::path(old));
    Put(name_, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    Put(name_, old_ ? old_->c_str() : nullptr);
}
