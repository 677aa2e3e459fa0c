// A page's program has no file of its own: it stands for a file "tavelo" beside the page, in the
// folder of the page's own address (the page writes what it fetched from there into that folder
// of the program's file system). Under node a program is its loader, NAME.js, beside NAME.wasm:
// its file is NAME in that folder.
#include "host/HostServices.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace {

EM_JS(char*, tavelo_program_file, (), {
    var path = typeof location == "object"
                   ? decodeURIComponent(location.pathname.replace(/[^/]*$/, "")) + "tavelo"
                   : require("path").resolve(process.argv[1]).replace(/[.]js$/, "");
    var size = lengthBytesUTF8(path) + 1;
    var text = _malloc(size);
    stringToUTF8(path, text, size);
    return text;
});

}  // namespace

std::string ProgramFilePath()
{
    char* file = tavelo_program_file();
    std::string path(file);
    std::free(file);
    return path;
}
