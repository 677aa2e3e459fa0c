// The title rule works on characters, not bytes, so a name with accented capitals keeps its
// first letter and lowers the rest correctly.
#include "vcl/ApplicationTitle.h"

#include "vcl/QtSupport.h"

#include <QString>

#include <filesystem>
#include <system_error>

String ApplicationTitleFromPath(const String& programPath)
{
    const std::size_t slash = programPath.find_last_of('/');
    String name = slash == String::npos ? programPath : programPath.substr(slash + 1);
    name = name.substr(0, name.find('.'));

    const QString text = ToQt(name);
    if (text.isEmpty()) return name;
    // The first character may be a surrogate pair; keep it whole.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return FromQt(text.left(first) + text.mid(first).toLower());
}

String ProgramFileTitle()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return ApplicationTitleFromPath(error ? String() : program.string());
}
