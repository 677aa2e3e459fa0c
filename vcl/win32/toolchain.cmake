# Cross-building the Windows (x86-64) programs on Debian with its MinGW-w64 toolchain, the posix
# threading variant (std::thread and std::mutex need it).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=vcl/win32/toolchain.cmake \
#         -DTAVELO_WINDOWS_DEPS=<prefix made by vcl/win32/deps.sh>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# The platform layer of the Windows programs (vcl/win32/).
set(TAVELO_BACKEND win32 CACHE STRING "The platform backend")

set(TAVELO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVELO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVELO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVELO_MINGW_TRIPLET}-windres)

# Libraries and headers come from the toolchain and from the prefix of our own Windows builds of
# Debian's libjpeg-turbo and libexif sources, never from the Linux system.
set(TAVELO_WINDOWS_DEPS "" CACHE PATH "Prefix holding the Windows builds of libjpeg and libexif")
set(CMAKE_FIND_ROOT_PATH /usr/${TAVELO_MINGW_TRIPLET} ${TAVELO_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# CMake reads this file again for each of its compiler checks, in the same process; they must see
# the prefix too, or they would point pkg-config (below) at nothing for the rest of the configure.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVELO_WINDOWS_DEPS)
# pkg-config looks only into the prefix too.
if(TAVELO_WINDOWS_DEPS)
  set(ENV{PKG_CONFIG_LIBDIR} "${TAVELO_WINDOWS_DEPS}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Windows test programs run under Wine, each through this script (private prefix, quiet, Korean).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh --prefix ${CMAKE_BINARY_DIR}/wine-prefix)

# The programs carry the C++ runtime, libgcc and winpthread inside: they import only DLLs every
# Windows has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
