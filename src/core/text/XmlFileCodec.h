#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/FileIo.h"
#include "text/XmlResult.h"

// Reading and writing XML files: byte order marks, declared encodings, UTF-8 detection and the
// conversion between a file's encoding and the system code page.
class CXmlFileCodec {
public:
    // Reads a whole file into text in the system code page. False when the file could not be
    // opened or read ("file_error").
    static bool Read(const std::string& path, std::string& text, CXmlResult& result);

    // Turns the bytes of a file into text in the system code page (everything Read does after
    // reading the bytes).
    static void Decode(std::string bytes, std::string& text, CXmlResult& result);

    // Writes text to a file in the encoding named by its XML declaration. The file is replaced
    // atomically: a temporary file in the same folder is renamed over it.
    static bool Write(const std::string& path, const std::string& text, CXmlResult& result,
                      EFileAccess access = EFileAccess::KeepMode);

    // The same for a text given in pieces: `head` (which holds the declaration) and then every
    // piece `rest` emits, none splitting a character. A large document is then converted and
    // written a piece at a time instead of being held whole.
    using PieceSink = std::function<bool(std::string_view piece)>;
    static bool Write(const std::string& path, std::string_view head,
                      const std::function<bool(const PieceSink&)>& rest, CXmlResult& result,
                      EFileAccess access = EFileAccess::KeepMode);

    // The encoding named by the XML declaration at the very start of text, or by an HTML
    // "Content-Type" meta element inside head; both searched in the first 1024 bytes.
    static std::string DeclaredEncoding(std::string_view head, bool allowHtmlMeta = true);
};
