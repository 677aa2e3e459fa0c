// The picture tool inside the page: the same command as tavelo-pictures --output, run on images
// the page has put in the program's in-memory file system, so the player's pictures are cut,
// turned, scaled and refused exactly as the tool on a desktop does it. Its messages are kept for
// the page to show; nothing is printed.
#include "picture-tool/PictureTool.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string messages;

}  // namespace

extern "C" {

// Packs the images (paths, one a line, in round order) into the library `output`; the tool's
// exit status.
EMSCRIPTEN_KEEPALIVE int tavelo_pack(const char* output, const char* images)
{
    // The runtime starts with a umask that masks every bit, so the tool's new file, which gets
    // what the umask allows, could not be read back: a plain one, as a shell's.
    umask(022);
    std::vector<std::string> arguments{"--output", output, "--"};
    std::istringstream lines(images);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) arguments.push_back(line);
    std::ostringstream out;
    std::ostringstream errors;
    const int status = RunPictureTool(arguments, out, errors);
    messages = errors.str();
    return status;
}

// What the last run said of a problem, "" after a run without one.
EMSCRIPTEN_KEEPALIVE const char* tavelo_pack_messages() { return messages.c_str(); }
}
