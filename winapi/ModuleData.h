// What a module handle points at: the file read as data, and the resource handles given out from it.
#pragma once

#include "winapi/PeImage.h"
#include "winapi/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

struct ResourceInfo {
    std::size_t Offset = 0;     // into the module's Image.Bytes()
    std::uint32_t Size = 0;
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
