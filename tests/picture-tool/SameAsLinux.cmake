# cmake -DWINDOWS_LIBRARY=FILE -DLINUX_LIBRARY=FILE -P SameAsLinux.cmake
# Compares the picture library painted by the Windows build with the Linux build's. The Linux
# build's file comes from the test command (-DTAVELO_LINUX_PICTURE_LIBRARY=...); without it the
# test says why and is counted as skipped (the test's SKIP_REGULAR_EXPRESSION).
if(NOT LINUX_LIBRARY)
  message("skipped: no Linux picture library to compare with; configure with -DTAVELO_LINUX_PICTURE_LIBRARY=<build>/bin/redo_dll.dll")
  return()
endif()
foreach(file IN ITEMS "${WINDOWS_LIBRARY}" "${LINUX_LIBRARY}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} does not exist")
  endif()
endforeach()
file(SHA256 "${WINDOWS_LIBRARY}" windows_hash)
file(SHA256 "${LINUX_LIBRARY}" linux_hash)
file(SIZE "${WINDOWS_LIBRARY}" windows_size)
file(SIZE "${LINUX_LIBRARY}" linux_size)
message("Windows: ${windows_size} bytes, SHA-256 ${windows_hash}")
message("Linux:   ${linux_size} bytes, SHA-256 ${linux_hash}")
if(NOT windows_hash STREQUAL linux_hash)
  message(FATAL_ERROR "the pictures painted on Windows differ from the Linux build's")
endif()
