// Which platform the stand-in talks to: the backend's own, or a test's stand-in for it.
#include "vcl/Platform.h"

namespace {

Platform* Replacement = nullptr;

}  // namespace

Platform& CurrentPlatform() { return Replacement ? *Replacement : DefaultPlatform(); }

Platform* SetPlatform(Platform* platform)
{
    Platform* previous = Replacement;
    Replacement = platform;
    return previous;
}
