// PE32+ headers for a DLL that only carries resources: the loader maps it, runs nothing, and
// the game reads bitmaps out of its resource directory.
#include "picture-tool/ResourceDll.h"

#include "picture-tool/LittleEndianWriter.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr std::uint32_t SectionAlignment = 0x1000;
constexpr std::uint32_t FileAlignment = 0x200;
constexpr std::uint64_t ImageBase = 0x180000000;  // the customary base of 64-bit DLLs
constexpr std::size_t DosHeaderSize = 64;
constexpr std::size_t CoffHeaderSize = 20;
constexpr std::size_t OptionalHeaderSize = 240;  // PE32+ with all 16 data directories
constexpr std::size_t SectionHeaderSize = 40;
constexpr int DataDirectoryCount = 16;
constexpr int ResourceDirectoryIndex = 2;

constexpr std::uint16_t MachineAmd64 = 0x8664;
constexpr std::uint16_t FileExecutableImage = 0x0002;
constexpr std::uint16_t FileLargeAddressAware = 0x0020;
constexpr std::uint16_t FileDll = 0x2000;
constexpr std::uint16_t OptionalMagicPe32Plus = 0x020B;
constexpr std::uint16_t SubsystemWindowsGui = 2;
constexpr std::uint16_t DllHighEntropyVa = 0x0020;
constexpr std::uint16_t DllDynamicBase = 0x0040;
constexpr std::uint16_t DllNxCompatible = 0x0100;
constexpr std::uint32_t SectionInitialisedData = 0x00000040;
constexpr std::uint32_t SectionReadable = 0x40000000;

// 16-bit real-mode code: print the message at offset 0x0E of the stub (int 21h, ah=9), then
// exit with code 1 (int 21h, ax=4C01h). It runs only if someone starts the file under DOS.
constexpr std::uint8_t StubCode[] = {0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09,
                                     0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
constexpr std::string_view StubMessage = "This file holds pictures; it is not a program.\r\n$";


void PutDosHeaderAndStub(std::vector<std::uint8_t>& out, std::size_t peOffset)
{
    PutLe(out, 0x5A4D, 2);  // "MZ"
    PutLe(out, peOffset % 512, 2);                    // bytes in the last 512-byte page
    PutLe(out, (peOffset + 511) / 512, 2);            // pages in the DOS image
    PutLe(out, 0, 2);                                 // relocations
    PutLe(out, DosHeaderSize / 16, 2);                // header size in 16-byte paragraphs
    PutLe(out, 0, 2);                                 // minimum extra paragraphs
    PutLe(out, 0xFFFF, 2);                            // maximum extra paragraphs
    PutLe(out, 0, 2);                                 // initial SS
    PutLe(out, 0xB8, 2);                              // initial SP
    PutLe(out, 0, 2);                                 // checksum
    PutLe(out, 0, 2);                                 // initial IP
    PutLe(out, 0, 2);                                 // initial CS
    PutLe(out, DosHeaderSize, 2);                     // relocation table offset
    PutLe(out, 0, 2);                                 // overlay
    out.resize(0x3C, 0);                              // reserved words, OEM fields
    PutLe(out, peOffset, 4);
    out.insert(out.end(), std::begin(StubCode), std::end(StubCode));
    out.insert(out.end(), StubMessage.begin(), StubMessage.end());
    out.resize(peOffset, 0);
}

}

std::uint32_t PeChecksum(const std::vector<std::uint8_t>& file, std::size_t checksumOffset)
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < file.size(); i += 2) {
        if (i >= checksumOffset && i < checksumOffset + 4) continue;
        std::uint32_t word = file[i];
        if (i + 1 < file.size()) word |= static_cast<std::uint32_t>(file[i + 1]) << 8;
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum + file.size());
}

std::vector<std::uint8_t> BuildResourceDll(const std::vector<DllResource>& resources)
{
    const std::size_t peOffset = AlignUp(DosHeaderSize + sizeof StubCode + StubMessage.size(), 8);
    const std::size_t headersEnd = peOffset + 4 + CoffHeaderSize + OptionalHeaderSize + SectionHeaderSize;
    const std::size_t sizeOfHeaders = AlignUp(headersEnd, FileAlignment);
    const std::uint32_t sectionRva = static_cast<std::uint32_t>(AlignUp(sizeOfHeaders, SectionAlignment));
    const std::vector<std::uint8_t> section = BuildResourceSection(resources, sectionRva);
    const std::size_t rawSize = AlignUp(section.size(), FileAlignment);
    const std::size_t imageSize = sectionRva + AlignUp(section.size(), SectionAlignment);

    std::vector<std::uint8_t> out;
    out.reserve(sizeOfHeaders + rawSize);
    PutDosHeaderAndStub(out, peOffset);
    out.insert(out.end(), {'P', 'E', 0, 0});

    PutLe(out, MachineAmd64, 2);
    PutLe(out, 1, 2);  // sections
    PutLe(out, 0, 4);  // time stamp
    PutLe(out, 0, 4);  // symbol table: none
    PutLe(out, 0, 4);
    PutLe(out, OptionalHeaderSize, 2);
    PutLe(out, FileExecutableImage | FileLargeAddressAware | FileDll, 2);

    PutLe(out, OptionalMagicPe32Plus, 2);
    PutLe(out, 1, 1);  // linker version 1.0: this writer's own
    PutLe(out, 0, 1);
    PutLe(out, 0, 4);        // size of code
    PutLe(out, rawSize, 4);  // size of initialised data
    PutLe(out, 0, 4);        // size of uninitialised data
    PutLe(out, 0, 4);        // entry point: none, so loading runs nothing
    PutLe(out, 0, 4);        // base of code: there is none
    PutLe(out, ImageBase, 8);
    PutLe(out, SectionAlignment, 4);
    PutLe(out, FileAlignment, 4);
    PutLe(out, 6, 2);  // operating system version 6.0
    PutLe(out, 0, 2);
    PutLe(out, 1, 2);  // image version 1.0
    PutLe(out, 0, 2);
    PutLe(out, 6, 2);  // subsystem version 6.0
    PutLe(out, 0, 2);
    PutLe(out, 0, 4);  // Win32 version value, reserved
    PutLe(out, imageSize, 4);
    PutLe(out, sizeOfHeaders, 4);
    const std::size_t checksumAt = out.size();
    PutLe(out, 0, 4);
    PutLe(out, SubsystemWindowsGui, 2);
    // The section holds no absolute addresses, so the image may load anywhere.
    PutLe(out, DllHighEntropyVa | DllDynamicBase | DllNxCompatible, 2);
    PutLe(out, 0x100000, 8);  // stack reserve, commit; heap reserve, commit
    PutLe(out, 0x1000, 8);
    PutLe(out, 0x100000, 8);
    PutLe(out, 0x1000, 8);
    PutLe(out, 0, 4);  // loader flags
    PutLe(out, DataDirectoryCount, 4);
    for (int i = 0; i < DataDirectoryCount; ++i) {
        PutLe(out, i == ResourceDirectoryIndex ? sectionRva : 0, 4);
        PutLe(out, i == ResourceDirectoryIndex ? section.size() : 0, 4);
    }

    out.insert(out.end(), {'.', 'r', 's', 'r', 'c', 0, 0, 0});
    PutLe(out, section.size(), 4);  // virtual size
    PutLe(out, sectionRva, 4);
    PutLe(out, rawSize, 4);
    PutLe(out, sizeOfHeaders, 4);  // file offset of the raw data
    PutLe(out, 0, 4);              // relocations, line numbers: none
    PutLe(out, 0, 4);
    PutLe(out, 0, 2);
    PutLe(out, 0, 2);
    PutLe(out, SectionInitialisedData | SectionReadable, 4);

    out.resize(sizeOfHeaders, 0);
    out.insert(out.end(), section.begin(), section.end());
    out.resize(sizeOfHeaders + rawSize, 0);
    PatchLe(out, checksumAt, PeChecksum(out, checksumAt), 4);
    return out;
}
