# Copies a text file with Windows line ends (CR LF), for the Windows packages; BOM=BOM puts a
# UTF-8 byte order mark first, so that older Notepads read Hangul as UTF-8.
#   cmake -DFROM=file -DTO=file.txt [-DBOM=BOM] -P WindowsText.cmake
file(READ "${FROM}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
if(BOM STREQUAL "BOM")
  string(ASCII 239 187 191 mark)
  string(PREPEND text "${mark}")
endif()
file(WRITE "${TO}" "${text}")
