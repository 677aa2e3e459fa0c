// Where a missing bitmap resource was looked for, in words.
#include "vcl/BitmapLoadReport.h"

#include "vcl/ApplicationTitle.h"

#include <cctype>
#include <cstdio>

namespace {

// Turns a failed bitmap load into one line on stderr, written once until the flag below is reset.
// ReportBitmapLoadFailure tests and sets the flag, then hands the last module search to
// DescribeBitmapLoadFailure, which builds the words from its arguments alone.
bool Reported = false;

// `problem` is used for Loaded alone: there the file opened, so the fault lies in its contents.
String Why(ModuleLookOutcome outcome, const String& problem)
{
    switch (outcome) {
    case ModuleLookOutcome::Missing: return "missing";
    case ModuleLookOutcome::NotAFile: return "not a file";
    case ModuleLookOutcome::Unreadable: return "unreadable";
    case ModuleLookOutcome::TooLarge: return "too large for a picture library";
    case ModuleLookOutcome::NotAModule: return "not a valid picture library";
    case ModuleLookOutcome::Loaded: return "found, but " + problem;
    }
    return "?";
}

// Resource names are kept and matched in capitals in the library, so that is how they are named.
String InCapitals(String name)
{
    // Without the unsigned char cast, a byte above 0x7F could reach toupper as a negative value,
    // which is undefined.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

String DescribeBitmapLoadFailure(const ModuleSearchRecord* search, HMODULE module, const String& resourceName,
                                 const String& damage)
{
    const String name = InCapitals(resourceName);
    const String problem = damage.empty() ? "it has no bitmap " + name : "its bitmap " + name + " is damaged: " + damage;
    String line = "cannot read picture " + name;
    // A search record for another module would name the wrong folders, so it is used only when its
    // module is the one asked. A null module matching a null record still goes on to list the
    // folders.
    if (search == nullptr || search->Module != module || search->FileName.empty())
        return line + (module ? ": " + problem : String(": no picture library is open"));
    line += " from " + search->FileName + "; looked in ";
    if (search->Looks.empty()) return line + "no folder";
    for (std::size_t i = 0; i < search->Looks.size(); ++i) {
        const ModuleLook& look = search->Looks[i];
        if (i > 0) line += ", ";
        // Folder A missing and B loaded without bitmap X gives "A (missing), B (found, but it has
        // no bitmap X)".
        line += look.Folder + " (" + Why(look.Outcome, problem) + ")";
    }
    return line;
}

void ReportBitmapLoadFailure(HMODULE module, const String& resourceName, const String& damage)
{
    if (Reported) return;
    // Set before the line is built, so later failures stay silent even if building it throws.
    Reported = true;
    const ModuleSearchRecord& search = LastModuleSearch();
    const String line = DescribeBitmapLoadFailure(&search, module, resourceName, damage);
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), line.c_str());
    std::fflush(stderr);
}

void ForgetReportedBitmapLoadFailure() { Reported = false; }
