// FindResourceA and friends: resource handles that stay valid until their module is freed.
#include "winapi/Resources.h"

#include "winapi/ModuleData.h"
#include "winapi/ResourceKey.h"

#include <cstdint>
#include <utility>

namespace {

bool Owns(HMODULE module, HRSRC resource)
{
    return IsLiveModule(module) && resource != nullptr && module->Issued.contains(resource);
}

} // namespace

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    if (!IsLiveModule(module)) return nullptr;
    const auto typeKey = ResourceKey::FromWin32(type);
    const auto nameKey = ResourceKey::FromWin32(name);
    if (!typeKey || !nameKey) return nullptr;
    const auto found = module->Image.Find(*typeKey, *nameKey);
    if (!found) return nullptr;
    const auto known = module->Resources.find(found->EntryOffset);
    if (known != module->Resources.end()) return &known->second;
    // The bytes are read now, once: a file cut short since it was loaded loses the resource
    // here, where the caller expects "not found", not in the middle of a later read.
    auto bytes = module->Image.ReadResource(*found);
    if (!bytes) return nullptr;
    auto& info = module->Resources.emplace(found->EntryOffset, ResourceInfo{found->Offset, found->Size, std::move(*bytes)})
                     .first->second;
    module->Issued.insert(&info);
    return &info;
}

DWORD SizeofResource(HMODULE module, HRSRC resource)
{
    return Owns(module, resource) ? resource->Size : 0;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource)
{
    if (!Owns(module, resource)) return nullptr;
    // An empty resource still has an address, as on Windows; its bytes are never read.
    static std::uint8_t nothing = 0;
    return resource->Bytes.empty() ? &nothing : resource->Bytes.data();
}

LPVOID LockResource(HGLOBAL loaded)
{
    return loaded;
}
