// A resource-only 64-bit Windows DLL: PE headers around one .rsrc section, no code, no entry point.
#pragma once

#include "picture-tool/ResourceSection.h"

#include <cstdint>
#include <vector>

// The whole DLL file for these resources. The same resources give the same bytes: no time
// stamp is written, and the checksum is the one Windows' image loader would compute.
std::vector<std::uint8_t> BuildResourceDll(const std::vector<DllResource>& resources);

// The PE image checksum of `file`, whose checksum field sits at `checksumOffset` and is
// counted as zero: 16-bit one's-complement-style sum with carries folded, plus the length.
std::uint32_t PeChecksum(const std::vector<std::uint8_t>& file, std::size_t checksumOffset);
