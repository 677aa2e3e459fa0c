// Reads the command line, gathers eight pictures (painted or the player's), and writes them out.
#include "picture-tool/PictureTool.h"

#include "picture-tool/AtomicFile.h"
#include "picture-tool/DefaultPictures.h"
#include "picture-tool/DibEncoder.h"
#include "picture-tool/ImageFile.h"
#include "picture-tool/OutputTarget.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/PictureLibraryFile.h"
#include "picture-tool/PlayerDataFolder.h"
#include "winapi/Utf8Path.h"

#include <filesystem>
#include <optional>

namespace {

// Turns a command line into picture files in fixed stages: parse, resolve the outputs, gather the
// pictures, build the library, then write. Parse settles which outputs are wanted, and the
// resolved Targets, not the names as typed, are what gets written. The library bytes are complete
// before the first file is touched, so a bad option, a refused output or an unreadable image
// leaves nothing half done. Problems travel as exceptions to RunPictureTool, which turns them into
// a message and an exit status.
constexpr const char* ProgramName = "tavelo-pictures";

constexpr const char* HelpText =
    "Usage: tavelo-pictures --output FILE [IMAGE1 ... IMAGE8]\n"
    "       tavelo-pictures --install [IMAGE1 ... IMAGE8]\n"
    "       tavelo-pictures --export-bmp FOLDER [IMAGE1 ... IMAGE8]\n"
    "\n"
    "Writes the game's picture library: a DLL holding the eight round pictures as\n"
    "bitmap resources REDO00 to REDO07. Without images it paints the eight default\n"
    "pictures. With eight JPEG or BMP files it uses those instead, in round order,\n"
    "each turned upright as its EXIF orientation says, cut to its centre square and\n"
    "scaled to 300 x 300 pixels.\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE      write the picture library to FILE (usually redo_dll.dll);\n"
    "                         an existing FILE is replaced only once the new one is complete;\n"
    "                         a symbolic link is followed and its target replaced; FILE may\n"
    "                         not be one of the images\n"
    "      --install          write the picture library where the game looks for yours:\n"
    "                         $XDG_DATA_HOME/tavelo/redo_dll.dll, by default\n"
    "                         ~/.local/share/tavelo/redo_dll.dll (not with --output);\n"
    "                         on Windows %LOCALAPPDATA%\\Tavelo\\redo_dll.dll\n"
    "      --export-bmp DIR   also write the pictures as DIR/redo00.bmp ... DIR/redo07.bmp\n"
    "  -h, --help             show this help and exit\n"
    "\n"
    "On Windows the program is tavelo-pictures.exe, with the same options; the game\n"
    "looks for redo_dll.dll beside tavelo.exe first, then in %LOCALAPPDATA%\\Tavelo.\n";

struct Request {
    bool Help = false;
    bool Install = false;
    std::optional<std::filesystem::path> Output;
    std::optional<std::filesystem::path> ExportFolder;
    std::vector<std::filesystem::path> Images;
};

// Its own type only so that RunPictureTool can tell a misused command line from a failed run and
// give it another exit status.
struct UsageError : PictureError {
    using PictureError::PictureError;
};

Request Parse(const std::vector<std::string>& arguments)
{
    Request request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes the value from the same argument or from the next one: --output=a.dll yields a.dll
        // at once, while --output a.dll moves i on, so the loop does not see a.dll again as an
        // image.
        auto valueOf = [&](const std::string& option) -> std::string {
            const std::string prefix = option + "=";
            if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
            if (i + 1 >= arguments.size()) throw UsageError("option " + option + " needs a value");
            return arguments[++i];
        };
        // Matches the bare option or the option with "=", but not a longer word: --outputs is
        // unknown. The short -o is compared separately and has no "=" form.
        auto is = [&](const std::string& option) { return a == option || a.rfind(option + "=", 0) == 0; };
        // After "--" a name such as -1.jpg counts as an image. The empty check must come before
        // a[0] is looked at.
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            request.Images.push_back(PathFromUtf8(a));
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            request.Help = true;
        } else if (a == "--install") {
            request.Install = true;
        } else if (a == "-o" || is("--output")) {
            if (request.Output) throw UsageError("--output given twice");
            // Passes on the spelling the player used, so a missing value is reported under that
            // name.
            request.Output = PathFromUtf8(valueOf(a == "-o" ? "-o" : "--output"));
        } else if (is("--export-bmp")) {
            if (request.ExportFolder) throw UsageError("--export-bmp given twice");
            request.ExportFolder = PathFromUtf8(valueOf("--export-bmp"));
        } else {
            throw UsageError("unknown option " + a);
        }
        // Catches --output= and an empty next argument alike. It runs after each argument, so an
        // empty name is reported before any later mistake.
        if ((request.Output && request.Output->empty()) || (request.ExportFolder && request.ExportFolder->empty()))
            throw UsageError("an empty file name");
    }
    // Help skips the checks on combinations below, so --help alone is not refused for having
    // nothing to write. An unknown option beside it has already thrown.
    if (request.Help) return request;
    if (request.Install && request.Output)
        throw UsageError("--install and --output both name where the library goes; give one of them");
    if (!request.Output && !request.ExportFolder && !request.Install)
        throw UsageError("nothing to write: give --output FILE or --install");
    if (!request.Images.empty() && request.Images.size() != PictureCount)
        throw UsageError("give all " + std::to_string(PictureCount) + " images, one per round, or none; got " +
                         std::to_string(request.Images.size()));
    return request;
}

// One picture at a time: each is read, fitted and let go before the next is opened.
std::vector<RgbImage> GatherPictures(const Request& request)
{
    if (request.Images.empty()) return PaintDefaultPictures();
    std::vector<RgbImage> pictures;
    for (const auto& path : request.Images) pictures.push_back(ImportPicture(path, PictureSide));
    return pictures;
}

std::filesystem::path ExportName(const std::filesystem::path& folder, int index)
{
    // Lowers ASCII letters only, whatever the locale, and leaves digits and the dot alone: index 3
    // gives redo03.bmp.
    std::string name = PictureResourceName(index) + ".bmp";
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folder / name;
}

// Every file the run will write, as the real file behind any link; checked before any picture
// is read, so a refused output costs nothing and touches nothing.
struct Targets {
    std::optional<std::filesystem::path> Library;
    std::vector<std::filesystem::path> Exports;
};

// Exports is filled in index order, so Exports[i] belongs to pictures[i]; it stays empty without
// an export folder. The folder need not exist yet, since ResolveOutput accepts a name that is not
// there.
Targets ResolveTargets(const Request& request, const std::optional<std::filesystem::path>& library)
{
    Targets targets;
    if (library) targets.Library = ResolveOutput(*library, request.Images);
    if (request.ExportFolder)
        for (int i = 0; i < PictureCount; ++i)
            targets.Exports.push_back(ResolveOutput(ExportName(*request.ExportFolder, i), request.Images));
    return targets;
}

// Needs the Exports that ResolveTargets fills when an export folder is given. Each bitmap is
// written separately, so a failure at the fifth leaves the first four in place.
void Export(const std::filesystem::path& folder, const Targets& targets, const std::vector<RgbImage>& pictures)
{
    std::error_code error;
    // The error_code form reports failure here instead of throwing filesystem_error, so it can
    // become a PictureError that names the folder.
    std::filesystem::create_directories(folder, error);
    if (error) throw PictureError(Utf8FromPath(folder) + ": cannot create the folder: " + error.message());
    for (int i = 0; i < PictureCount; ++i) WriteFileAtomically(targets.Exports[i], EncodeBmpFile(pictures[i]));
}

}

int RunPictureTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors)
{
    try {
        const Request request = Parse(arguments);
        if (request.Help) {
            out << HelpText;
            return ToolSuccess;
        }
        // Parse has refused --install together with --output, so the next line never replaces a
        // path the player gave. With --export-bmp alone, library stays empty.
        std::optional<std::filesystem::path> library = request.Output;
        if (request.Install) library = PlayerLibraryPath();
        const Targets targets = ResolveTargets(request, library);
        const std::vector<RgbImage> pictures = GatherPictures(request);
        const std::vector<std::uint8_t> bytes = BuildPictureLibrary(pictures);
        if (request.ExportFolder) Export(*request.ExportFolder, targets, pictures);
        // Comes before the write, which needs the folder to exist. Targets.Library is set here
        // because --install always gave a library path. The parent is that of the resolved file,
        // so behind a link it is the folder the link leads to.
        if (request.Install) CreatePrivateFolders(targets.Library->parent_path());
        if (targets.Library) WriteFileAtomically(*targets.Library, bytes);
        if (request.Install) out << "Installed the picture library as " << Utf8FromPath(*targets.Library) << "\n";
        return ToolSuccess;
    } catch (const UsageError& e) {
        errors << ProgramName << ": " << e.what() << "\n" << "Try '" << ProgramName << " --help'.\n";
        return ToolUsageError;
    } catch (const PictureError& e) {
        errors << ProgramName << ": " << e.what() << "\n";
        return ToolFailed;
    } catch (const std::bad_alloc&) {
        errors << ProgramName << ": out of memory\n";
        return ToolFailed;
    }
}
