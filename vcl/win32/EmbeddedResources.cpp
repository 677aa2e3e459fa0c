// The files compiled into the program are RCDATA resources named by their file name
// (resources/tavelo.rc), read from the program's own module.
#include "vcl/win32/Win32Platform.h"

#include "vcl/Exception.h"
#include "vcl/win32/Utf16Text.h"

std::vector<unsigned char> Win32Platform::ReadEmbeddedFile(const String& name)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(program, Widen(name).c_str(), RT_RCDATA);
    const HGLOBAL loaded = resource ? LoadResource(program, resource) : nullptr;
    const auto* bytes = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    if (!bytes) throw Exception("The program holds no file " + name);
    return {bytes, bytes + SizeofResource(program, resource)};
}
