// Reads the command line, gathers eight pictures (painted or the player's), and writes them out.
#include "PictureTool.h"

#include "AtomicFile.h"
#include "DefaultPictures.h"
#include "Dib.h"
#include "ImageFile.h"
#include "PictureError.h"
#include "PictureLibraryFile.h"
#include "Resample.h"

#include <filesystem>
#include <optional>

namespace {

// Turns the command line into a request, paints or loads the pictures, builds the library in
// memory, and then writes the exported bitmaps and the library. Output starts only after parsing,
// loading and building have succeeded. Problems travel as exceptions to the entry function, which
// turns them into a message and an exit code.
constexpr const char* ProgramName = "tavelo-pictures";

constexpr const char* HelpText =
    "Usage: tavelo-pictures --output FILE [IMAGE1 ... IMAGE8]\n"
    "       tavelo-pictures --export-bmp FOLDER [IMAGE1 ... IMAGE8]\n"
    "\n"
    "Writes the game's picture library: a DLL holding the eight round pictures as\n"
    "bitmap resources REDO00 to REDO07. Without images it paints the eight default\n"
    "pictures. With eight JPEG or BMP files it uses those instead, in round order,\n"
    "each cut to its centre square and scaled to 300 x 300 pixels.\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE      write the picture library to FILE (usually redo_dll.dll);\n"
    "                         an existing FILE is replaced only once the new one is complete\n"
    "      --export-bmp DIR   also write the pictures as DIR/redo00.bmp ... DIR/redo07.bmp\n"
    "  -h, --help             show this help and exit\n";

// An unset path means that the option was not given, which differs from an empty path, refused
// while parsing. An empty image list selects the default pictures.
struct Request {
    bool Help = false;
    std::optional<std::filesystem::path> Output;
    std::optional<std::filesystem::path> ExportFolder;
    std::vector<std::filesystem::path> Images;
};

// Marks a wrong command line, as opposed to work that failed. It derives from PictureError, so its
// handler must come first, or usage mistakes would get the general failure code and no hint about
// --help.
struct UsageError : PictureError {
    using PictureError::PictureError;
};

// Checks single arguments inside the loop and the request as a whole after it. Help skips only the
// later checks, so "--help" alone is accepted while "--help --bogus" still throws.
Request Parse(const std::vector<std::string>& arguments)
{
    Request request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes the value after "=" or else the next argument, moving i on so that the loop does
        // not read it a second time. The next argument is taken whatever it looks like: "--output
        // --help" names a file "--help".
        auto valueOf = [&](const std::string& option) -> std::string {
            const std::string prefix = option + "=";
            if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
            if (i + 1 >= arguments.size()) throw UsageError("option " + option + " needs a value");
            return arguments[++i];
        };
        auto is = [&](const std::string& option) { return a == option || a.rfind(option + "=", 0) == 0; };
        // A lone "-" and an empty argument count as image paths, and so does anything after "--",
        // which lets a file name begin with a dash.
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            request.Images.emplace_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            request.Help = true;
        } else if (a == "-o" || is("--output")) {
            if (request.Output) throw UsageError("--output given twice");
            // The short form matches only as a separate "-o", so its value comes from the next
            // argument; "-oFILE" and "-o=FILE" end as unknown options.
            request.Output = valueOf(a == "-o" ? "-o" : "--output");
        } else if (is("--export-bmp")) {
            if (request.ExportFolder) throw UsageError("--export-bmp given twice");
            request.ExportFolder = valueOf("--export-bmp");
        } else {
            throw UsageError("unknown option " + a);
        }
        // Testing after each argument refuses "--output=" at once, even when --help comes later.
        if ((request.Output && request.Output->empty()) || (request.ExportFolder && request.ExportFolder->empty()))
            throw UsageError("an empty file name");
    }
    if (request.Help) return request;
    if (!request.Output && !request.ExportFolder) throw UsageError("nothing to write: give --output FILE");
    if (!request.Images.empty() && request.Images.size() != PictureCount)
        throw UsageError("give all " + std::to_string(PictureCount) + " images, one per round, or none; got " +
                         std::to_string(request.Images.size()));
    return request;
}

std::vector<RgbImage> GatherPictures(const Request& request)
{
    if (request.Images.empty()) return PaintDefaultPictures();
    std::vector<RgbImage> pictures;
    // Argument order becomes round order. One unreadable image throws here, before any output
    // exists.
    for (const auto& path : request.Images) pictures.push_back(FitToSquare(ReadImageFile(path), PictureSide));
    return pictures;
}

void Export(const std::filesystem::path& folder, const std::vector<RgbImage>& pictures)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw PictureError(folder.string() + ": cannot create the folder: " + error.message());
    for (int i = 0; i < PictureCount; ++i) {
        std::string name = PictureResourceName(i) + ".bmp";
        // Only A to Z change, whatever the locale; digits and the extension stay as they are.
        for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        // Each bitmap is replaced as a whole, but the set is not: if the fifth write fails, the
        // first four stay and the library is not written.
        WriteFileAtomically(folder / name, EncodeBmpFile(pictures[i]));
    }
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
        const std::vector<RgbImage> pictures = GatherPictures(request);
        // Built even when only an export was asked for, so a failure here comes before either kind
        // of output.
        const std::vector<std::uint8_t> library = BuildPictureLibrary(pictures);
        if (request.ExportFolder) Export(*request.ExportFolder, pictures);
        if (request.Output) WriteFileAtomically(*request.Output, library);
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
