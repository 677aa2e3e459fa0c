// A page's program has no file of its own: it stands for a file beside the page, in the folder
// of the page's own address (the page writes what it fetched from there into that folder of
// the program's file system).
#include "host/HostServices.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace {

// The page's folder, from its address's path: "/games/tavelo/" for .../games/tavelo/index.html.
// Under node, with no page, the current folder of the process.
EM_JS(char*, tavelo_page_folder, (), {
    var folder = typeof location == "object" ? decodeURIComponent(location.pathname.replace(/[^/]*$/, ""))
                                             : process.cwd() + "/";
    var size = lengthBytesUTF8(folder) + 1;
    var text = _malloc(size);
    stringToUTF8(folder, text, size);
    return text;
});

}  // namespace

std::string ProgramFilePath()
{
    char* folder = tavelo_page_folder();
    std::string path = std::string(folder) + "tavelo";
    std::free(folder);
    return path;
}
