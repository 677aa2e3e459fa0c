# Building the browser programs on Debian with its Emscripten (3.1.6) and the system libraries it
# ships ready-made (its frozen cache: filling a cache of our own would take a quarter of an hour).
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=vcl/web/toolchain.cmake \
#         -DTAVELO_WEB_DEPS=<prefix made by vcl/web/deps.sh>
# The platform layer of the browser programs (vcl/web/).
set(TAVELO_BACKEND web CACHE STRING "The platform backend")

set(TAVELO_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Debian's Emscripten")

# Node runs the programs that are no page (the test programs, the picture tool). Its global
# fetch() makes Emscripten 3.1.6's loader take the .wasm file's path for a URL, and fail.
find_program(TAVELO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVELO_NODE} --no-experimental-fetch)

include(${TAVELO_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# An optimised link runs Emscripten's JavaScript tools under node, which look for their modules
# (acorn) where Debian puts them only when told.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Libraries and headers from Emscripten's system root and from the prefix of our own browser
# builds of Debian's libjpeg-turbo and libexif sources, never from the Linux system.
set(TAVELO_WEB_DEPS "" CACHE PATH "Prefix holding the browser builds of libjpeg and libexif")
list(APPEND CMAKE_FIND_ROOT_PATH ${TAVELO_WEB_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVELO_WEB_DEPS TAVELO_EMSCRIPTEN_ROOT)
if(TAVELO_WEB_DEPS)
  set(ENV{PKG_CONFIG_LIBDIR} "${TAVELO_WEB_DEPS}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# The game's code throws and catches C++ exceptions; Emscripten catches none unless told.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# Programs run under node by default (test programs, the picture tool): the machine's files as
# they are, memory as they need it, and their exit status as the process's. The page (the game,
# packaging/web/) sets its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
# Every program's data above the first 64 KB of memory, as Windows keeps that range unmapped: the
# reader tells a resource's name from its number (MAKEINTRESOURCE) by the pointer's value, and a
# name placed at a low address, as WebAssembly's data begins by default, would pass for a number.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -sGLOBAL_BASE=65536")
# Linked without Binaryen's optimizer, which would take 5 to 25 seconds a program to rework code
# the compiler has already optimised: the programs that run under node (test programs, the picture
# tool) run as fast without it. What players download (packaging/web/) and what Asyncify rewrites
# (vcl/web/) ask for it again.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -O1")
