# Turns the string tables (resources/strings.txt, English, and its translations
# strings.LANG.txt) into a C++ source holding their bytes, so the programs carry their user texts
# without looking for a file at run time.
# Called as: cmake -DFOLDER=... -DLANGUAGES="de;fr;es" -DOUTPUT=... -P EmbedStringTable.cmake
set(text "// Generated from resources/strings*.txt; do not edit.\n#include <cstddef>\n\n")
set(entries "")
foreach(language en ${LANGUAGES})
  if(language STREQUAL "en")
    set(input "${FOLDER}/strings.txt")
  else()
    set(input "${FOLDER}/strings.${language}.txt")
  endif()
  if(NOT EXISTS "${input}")
    continue()
  endif()
  file(READ "${input}" content HEX)
  string(LENGTH "${content}" hexLength)
  math(EXPR byteCount "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND text "static const unsigned char k_${language}[] = {\n${bytes}0x00};\n")
  string(APPEND entries "    {\"${language}\", k_${language}, ${byteCount}},\n")
endforeach()
string(APPEND text "\nstruct SEmbeddedStringTable {\n    const char* language;\n    const unsigned char* data;\n    std::size_t size;\n};\n"
                   "extern const SEmbeddedStringTable kStringTables[] = {\n${entries}};\n"
                   "extern const std::size_t kStringTableCount = sizeof kStringTables / sizeof kStringTables[0];\n")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
