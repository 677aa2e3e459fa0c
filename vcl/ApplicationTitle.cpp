// The title rule works on characters, not bytes, so a name with accented capitals keeps its
// first letter and lowers the rest correctly.
#include "vcl/ApplicationTitle.h"

#include "host/HostServices.h"

#include <cstdint>
#include <filesystem>

namespace {

// Past the last character: a byte that starts no well-formed UTF-8 character, kept as it is.
constexpr char32_t StrayByte = 0x110000;

// One UTF-8 character from text[at], moving `at` past it.
char32_t NextCharacter(const String& text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    ++at;
    if (length == 1) return lead;
    if (length == 0 || at - 1 + static_cast<std::size_t>(length) > text.size()) return StrayByte + lead;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at - 1 + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) return StrayByte + lead;
        c = (c << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length) - 1;
    return c;
}

void Append(String& text, char32_t c)
{
    if (c >= StrayByte) {
        text += static_cast<char>(c - StrayByte);
    } else if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Lower case for the alphabets with capitals a program file's name is likely to use: Latin
// (ASCII, Latin-1, Latin Extended-A), Greek, Cyrillic and the full-width Latin letters.
// Everything else, Hangul included, has no case and stays as it is.
char32_t ToLower(char32_t c)
{
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (in(U'A', U'Z') || (in(0xC0, 0xDE) && c != 0xD7)) return c + 0x20;
    if (c == 0x130) return U'i';
    if (c == 0x178) return 0xFF;
    if ((in(0x100, 0x137) || in(0x14A, 0x177)) && c % 2 == 0) return c + 1;
    if ((in(0x139, 0x148) || in(0x179, 0x17E)) && c % 2 == 1) return c + 1;
    if (in(0x391, 0x3AB) && c != 0x3A2) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    if (in(0x388, 0x38A)) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (in(0x38E, 0x38F)) return c + 0x3F;
    if (in(0x400, 0x40F)) return c + 0x50;
    if (in(0x410, 0x42F)) return c + 0x20;
    if (in(0x460, 0x4FF) && c % 2 == 0 && !in(0x482, 0x489) && !in(0x4C0, 0x4CF)) return c + 1;
    if (in(0xFF21, 0xFF3A)) return c + 0x20;
    return c;
}

}  // namespace

namespace {

String FileNameOf(const String& path)
{
    // Windows names folders with '\\' as well as '/'; on Linux a '\\' is part of a file name.
    const char* separators = std::filesystem::path::preferred_separator == '\\' ? "/\\" : "/";
    const std::size_t slash = path.find_last_of(separators);
    return slash == String::npos ? path : path.substr(slash + 1);
}

}  // namespace

String ApplicationTitleFromPath(const String& programPath)
{
    String name = FileNameOf(programPath);
    name = name.substr(0, name.find('.'));

    String title;
    for (std::size_t at = 0; at < name.size();) {
        const bool first = at == 0;
        const char32_t c = NextCharacter(name, at);
        Append(title, first ? c : ToLower(c));
    }
    return title;
}

String ProgramFileTitle() { return ApplicationTitleFromPath(ProgramFilePath()); }

String ProgramNameFromPath(const String& programPath)
{
    String name = FileNameOf(programPath);
    static const String exe = ".exe";
    if (name.size() > exe.size()) {
        String ending = name.substr(name.size() - exe.size());
        for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ending == exe) name.resize(name.size() - exe.size());
    }
    return name;
}

String ProgramName()
{
    const String name = ProgramNameFromPath(ProgramFilePath());
    return name.empty() ? String("program") : name;
}
