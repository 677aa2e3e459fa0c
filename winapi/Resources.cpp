// FindResourceA and friends: resource handles that stay valid until their module is freed.
#include "winapi/Resources.h"

#include "winapi/ModuleData.h"
#include "winapi/ResourceKey.h"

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
    auto [place, added] = module->Resources.try_emplace(found->EntryOffset, ResourceInfo{found->Offset, found->Size});
    if (added) module->Issued.insert(&place->second);
    return &place->second;
}

DWORD SizeofResource(HMODULE module, HRSRC resource)
{
    return Owns(module, resource) ? resource->Size : 0;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource)
{
    if (!Owns(module, resource)) return nullptr;
    return module->Image.Bytes().data() + resource->Offset;
}

LPVOID LockResource(HGLOBAL loaded)
{
    return loaded;
}
