#pragma once

#include <string>
#include <vector>

class CUiPort;

// "Import pictures...": copies picture files into a pictures folder.
struct SPictureImport {
    std::vector<std::string> files;  // the chosen files
    std::string destination;         // the pictures folder, ending in "/"
    std::string documentFolder;      // the active document's pictures folder for the summary, or empty
    bool showSummary = true;         // the ImportShowSummary setting
};

// Files beyond this count show the status-bar progress.
constexpr std::size_t kPictureImportProgressThreshold = 8;

// Copies each file into the destination under its own name, replacing a file of that name. A file
// that cannot be copied is skipped. Returns how many were copied; when any were and the summary is
// on, message 772 tells the count and the document's pictures folder.
int ImportPictureFiles(const SPictureImport& import, CUiPort& ui);
