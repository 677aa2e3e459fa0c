// POSIX: setenv and unsetenv.
#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>

namespace {

// Put treats null as removal, so a variable that was unset before ends unset again rather than
// empty.
void Put(const std::string& name, const char* value)
{
    if (value)
        setenv(name.c_str(), value, 1);
    else
        unsetenv(name.c_str());
}

} // namespace

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name_(name)
{
    // Copied before Put runs, since setenv can invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    Put(name_, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    Put(name_, old_ ? old_->c_str() : nullptr);
}
