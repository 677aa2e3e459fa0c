# Prints the SHA-256 sum of each package the way sha256sum writes it, so that a player can check a
# download (README.md, "Windows"). Run by CPack after each generator (CPACK_PACKAGE_FILES), or
# by the release step for both packages at once, which also writes FOLDER/SHA256SUMS:
#   cmake -DFOLDER=build-win -DPACKAGES=a.zip,b.exe -P PrintChecksums.cmake
if(DEFINED CPACK_PACKAGE_FILES)
  set(files ${CPACK_PACKAGE_FILES})
else()
  set(files)
  string(REPLACE "," ";" PACKAGES "${PACKAGES}")
  foreach(name IN LISTS PACKAGES)
    if(NOT EXISTS "${FOLDER}/${name}")
      message(FATAL_ERROR "${FOLDER}/${name} was not made")
    endif()
    list(APPEND files "${FOLDER}/${name}")
  endforeach()
endif()

set(lines "")
foreach(path IN LISTS files)
  file(SHA256 "${path}" sum)
  get_filename_component(name "${path}" NAME)
  string(APPEND lines "${sum}  ${name}\n")
endforeach()
message(STATUS "SHA-256 sums:\n${lines}")
if(NOT DEFINED CPACK_PACKAGE_FILES)
  file(WRITE "${FOLDER}/SHA256SUMS" "${lines}")
endif()
