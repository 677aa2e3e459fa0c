# Files compiled into a program as byte tables, the same on every backend:
#   tavelo_embed_files(TARGET NAME=FILE ...)
# makes TARGET, an object library whose one generated source holds each FILE (relative to the
# calling folder) under NAME and adds them to the program's files as it starts; the program reads
# them back with ReadEmbeddedFile(NAME) (vcl/EmbeddedFile.h). An object library, not an archive,
# where the linker would drop a table nothing refers to by name.
# Run as a script (cmake -P), it writes that source: -DOUTPUT=FILE -DENTRIES=NAME=FILE|NAME=FILE...

# NAME=FILE into NAME and FILE.
function(tavelo_split_embedded_entry entry name_out file_out)
  string(FIND "${entry}" "=" at)
  if(at LESS 1)
    message(FATAL_ERROR "tavelo_embed_files: '${entry}' is not NAME=FILE")
  endif()
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${entry}" ${from} -1 file)
  set(${name_out} "${name}" PARENT_SCOPE)
  set(${file_out} "${file}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" ENTRIES "${ENTRIES}")
  set(tables "")
  set(list "")
  set(index 0)
  # Sixteen bytes a line (CMake's expressions have no {16}).
  string(REPEAT "[0-9a-f][0-9a-f]" 16 line_of_bytes)
  foreach(entry IN LISTS ENTRIES)
    tavelo_split_embedded_entry("${entry}" name file)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    if(size EQUAL 0)
      message(FATAL_ERROR "EmbedFiles: ${file} is empty; C++ has no empty byte table")
    endif()
    string(REGEX REPLACE "(${line_of_bytes})" "\\1\n    " bytes "${hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(APPEND tables "const unsigned char file${index}[${size}] = {\n    ${bytes}\n};\n")
    string(APPEND list "    {\"${name}\", file${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE "${OUTPUT}.new" "// Made by cmake/EmbedFiles.cmake at build time from the files it names; not to be edited.
#include \"vcl/EmbeddedFile.h\"

namespace {

${tables}
const EmbeddedFile files[] = {
${list}};

const EmbeddedFileTable table(files);

}  // namespace
")
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
  return()
endif()

set(TAVELO_EMBED_FILES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(tavelo_embed_files target)
  set(entries "")
  set(inputs "")
  foreach(entry IN LISTS ARGN)
    tavelo_split_embedded_entry("${entry}" name file)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND entries "${name}=${file}")
    list(APPEND inputs "${file}")
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  string(REPLACE ";" "|" joined "${entries}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DENTRIES=${joined}" -P ${TAVELO_EMBED_FILES_SCRIPT}
    DEPENDS ${inputs} ${TAVELO_EMBED_FILES_SCRIPT}
    COMMENT "Embedding ${ARGN}"
    VERBATIM)
  add_library(${target} OBJECT ${output})
endfunction()
