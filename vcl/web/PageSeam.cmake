# Makes the two sides of the page's seam from its one declaration (PageSeam.txt): the C++ header
# OUTPUT_DIR/vcl/web/PageSeam.h and the page script's library OUTPUT_DIR/PageSeam.js. Run when
# the build is configured; the declaration is a configure dependency.
function(tavelo_make_page_seam declaration output_dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${declaration})
  file(STRINGS ${declaration} lines REGEX "^[a-z]+ ")
  set(next 0)
  set(section "")
  set(cpp_element "")
  set(cpp_event "")
  set(cpp_held "")
  set(cpp_key "")
  set(cpp_fields "")
  set(js_element "")
  set(js_event "")
  set(js_held "")
  set(js_key "")
  set(js_fields "")
  set(field_count 0)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([a-z]+) ([A-Za-z]+) ?(.*)$" _ "${line}")
    set(kind ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(rest "${CMAKE_MATCH_3}")
    if(kind STREQUAL "field")
      string(REGEX MATCH "^([a-z]+) ?(.*)$" _ "${rest}")
      set(type "std::int32_t")
      if(field_count EQUAL 0)
        set(type "PageEventKind")
      endif()
      string(APPEND cpp_fields "    ${type} ${name};  // ${CMAKE_MATCH_2}\n")
      list(APPEND js_fields "\"${CMAKE_MATCH_1}\"")
      math(EXPR field_count "${field_count} + 1")
      continue()
    endif()
    if(NOT kind STREQUAL section)
      set(section ${kind})
      set(next 0)
    endif()
    if(rest MATCHES "^[0-9]+$")
      set(next ${rest})
    endif()
    list(APPEND cpp_${kind} "${name} = ${next}")
    list(APPEND js_${kind} "${name}: ${next}")
    math(EXPR next "${next} + 1")
  endforeach()
  foreach(part element event held key)
    list(JOIN cpp_${part} ", " cpp_${part})
  endforeach()
  foreach(part element event held key fields)
    list(JOIN js_${part} ", " js_${part})
  endforeach()
  set(made "Made by the build from vcl/web/PageSeam.txt (PageSeam.cmake); change that, not this.")
  file(CONFIGURE OUTPUT ${output_dir}/vcl/web/PageSeam.h CONTENT [[
// @made@
#pragma once

#include <cstdint>

enum class PageElementKind : std::int32_t { @cpp_element@ };
enum class PageEventKind : std::int32_t { @cpp_event@ };
// The bits of PageEvent::Shift.
enum class PageHeld : std::int32_t { @cpp_held@ };
// The keys the page reports (PageEvent::Key).
enum class PageKey : std::int32_t { @cpp_key@ };

struct PageEvent {
@cpp_fields@};
static_assert(sizeof(PageEvent) == @field_count@ * sizeof(std::int32_t));
]] @ONLY)
  file(CONFIGURE OUTPUT ${output_dir}/PageSeam.js CONTENT [[
// @made@
mergeInto(LibraryManager.library, {
  $TaveloSeam: {
    element: {@js_element@},
    event: {@js_event@},
    held: {@js_held@},
    key: {@js_key@},
    fields: [@js_fields@]
  }
});
]] @ONLY)
endfunction()
