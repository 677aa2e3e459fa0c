// Where a missing picture was looked for, in the game's words.
#include "picture/PictureLoadReport.h"

#include "vcl/ApplicationTitle.h"

#include <cctype>
#include <cstdio>

namespace {

// Builds a one-line account of a failed picture load from the failure and a module search record,
// and prints it to standard error once. The describing function depends on its arguments alone;
// the reporting function passes it the last search and uses this process-wide flag to stay silent
// on later failures until the flag is cleared.
bool Reported = false;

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
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

String DescribePictureLoadFailure(const ModuleSearchRecord* search, const BitmapLoadFailure& failure)
{
    const String name = InCapitals(failure.ResourceName);
    const String problem = failure.Damage.empty() ? "it has no bitmap " + name : "its bitmap " + name + " is damaged: " + failure.Damage;
    String line = "cannot read picture " + name;
    // A search record is used only if it names a file and belongs to the module that failed, since
    // its folders would otherwise describe another library. A null module means there was no
    // library to look in, so the bitmap problem is left out.
    if (search == nullptr || search->Module != failure.Module || search->FileName.empty())
        return line + (failure.Module ? ": " + problem : String(": no picture library is open"));
    line += " from " + search->FileName + "; looked in ";
    if (search->Looks.empty()) return line + "no folder";
    for (std::size_t i = 0; i < search->Looks.size(); ++i) {
        const ModuleLook& look = search->Looks[i];
        if (i > 0) line += ", ";
        // The bitmap problem shows up only beside a look that loaded, as in "A (missing), B
        // (found, but it has no bitmap REDO00)".
        line += look.Folder + " (" + Why(look.Outcome, problem) + ")";
    }
    return line;
}

void ReportPictureLoadFailure(const BitmapLoadFailure& failure)
{
    if (Reported) return;
    Reported = true;
    const String line = DescribePictureLoadFailure(&LastModuleSearch(), failure);
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), line.c_str());
    std::fflush(stderr);
}

void ForgetReportedPictureLoadFailure() { Reported = false; }
