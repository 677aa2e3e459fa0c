// What a module handle points at: the file's headers and resource tree, and the resources found in it.
#pragma once

#include "winapi/PeImage.h"
#include "winapi/Win32Types.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

struct ResourceInfo {
    std::size_t Offset = 0;     // in the module's file
    std::uint32_t Size = 0;
    std::vector<std::uint8_t> Bytes;   // read when the resource is first found; kept until FreeLibrary
};

struct ModuleData {
    explicit ModuleData(PeImage image) : Image(std::move(image)) {}

    PeImage Image;
    // Keyed by the place of the resource's data entry, so finding the same resource twice gives
    // the same handle and the map never grows past the resources the file holds.
    std::map<std::size_t, ResourceInfo> Resources;
    std::set<const ResourceInfo*> Issued;   // to tell our own handles from stray pointers
};

// Whether `module` came from the loader and has not been freed yet.
bool IsLiveModule(HMODULE module);
