# Turns the data files that ship with the program (the HTML export's templates, the help page,
# the website query descriptions, the mail templates and the item icons)
# into a C++ source holding their bytes, so the programs can install them without looking for
# an installation folder. A language's translated copy of a template (HTML_DIR/LANG/NAME,
# CONFIG_DIR/LANG/NAME for each of LANGUAGES) is embedded beside it. Called as:
#   cmake -DHTML_DIR=... -DHELP_DIR=... -DCONFIG_DIR=... -DICON_DIR=... "-DLANGUAGES=de;fr" -DOUTPUT=... -P EmbedShippedFiles.cmake
# The icons items32/NN.png become "icon01.png" to "icon98.png": the HTML tag IconIdx counts from 1.
set(entries "")
set(translations "")
set(arrays "")
set(index 0)
macro(embed_into list prefix name path)
  file(READ "${path}" content HEX)
  string(LENGTH "${content}" hexLength)
  math(EXPR byteCount "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
  string(APPEND arrays "const unsigned char kFile${index}[] = {${bytes}0x00};\n")
  string(APPEND ${list} "    {${prefix}\"${name}\", {reinterpret_cast<const char*>(kFile${index}), ${byteCount}}},\n")
  math(EXPR index "${index} + 1")
endmacro()
macro(embed name path)
  embed_into(entries "" "${name}" "${path}")
endmacro()

file(GLOB templates "${HTML_DIR}/*.html")
list(SORT templates)
foreach(path IN LISTS templates)
  get_filename_component(name "${path}" NAME)
  embed("${name}" "${path}")
endforeach()
file(GLOB helpPages "${HELP_DIR}/*.html")
list(SORT helpPages)
foreach(path IN LISTS helpPages)
  get_filename_component(name "${path}" NAME)
  embed("${name}" "${path}")
endforeach()
file(GLOB configFiles "${CONFIG_DIR}/*.ini" "${CONFIG_DIR}/*.txt")
list(SORT configFiles)
foreach(path IN LISTS configFiles)
  get_filename_component(name "${path}" NAME)
  embed("${name}" "${path}")
endforeach()
file(GLOB icons "${ICON_DIR}/[0-9][0-9].png")
list(SORT icons)
foreach(path IN LISTS icons)
  get_filename_component(stem "${path}" NAME_WE)
  math(EXPR number "${stem} + 1")
  if(number LESS 10)
    set(number "0${number}")
  endif()
  embed("Icons/icon${number}.png" "${path}")
endforeach()
foreach(language IN LISTS LANGUAGES)
  file(GLOB translated "${HTML_DIR}/${language}/*.html" "${CONFIG_DIR}/${language}/*.txt")
  list(SORT translated)
  foreach(path IN LISTS translated)
    get_filename_component(name "${path}" NAME)
    embed_into(translations "\"${language}\", " "${name}" "${path}")
  endforeach()
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/html, resources/config and resources/icons/items32; do not edit.
#include \"base/ShippedFiles.h\"

namespace {
${arrays}}  // namespace

const std::vector<SShippedFile>& ShippedFiles() {
    static const std::vector<SShippedFile> files = {
${entries}    };
    return files;
}

const std::vector<SShippedTranslation>& ShippedTranslations() {
    static const std::vector<SShippedTranslation> files = {
${translations}    };
    return files;
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
