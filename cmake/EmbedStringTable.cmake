# Turns the string table text file into a C++ source holding its bytes, so the
# programs carry their user texts without looking for a file at run time.
# Called as: cmake -DINPUT=... -DOUTPUT=... -P EmbedStringTable.cmake
file(READ "${INPUT}" content HEX)
string(LENGTH "${content}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/strings.txt; do not edit.\n#include <cstddef>\n\nextern const unsigned char kStringTableData[] = {\n${bytes}0x00};\nextern const std::size_t kStringTableSize = ${byteCount};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
