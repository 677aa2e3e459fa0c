# windows_text(FROM TO [BOM]): copies a text file with Windows line ends (CR LF), for the Windows
# packages; BOM puts a UTF-8 byte order mark first, so that older Notepads read Hangul as UTF-8.
# Done at configure time (CPack checks the licence then); an edit of FROM configures again.
function(windows_text from to)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  if("BOM" IN_LIST ARGN)
    string(ASCII 239 187 191 mark)
    string(PREPEND text "${mark}")
  endif()
  file(WRITE "${to}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${from}")
endfunction()
