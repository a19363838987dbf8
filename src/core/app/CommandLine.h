#pragma once

#include <string>
#include <vector>

// The program's command line: a catalogue file to open and nine options, each given as
// "-name" (or "--name") and compared without regard to letter case.
class CMyCommandLineInfo {
public:
    bool m_bSafe = false;
    bool m_bNoAuto = false;   // do not reopen the documents of the last run, from now on
    bool m_bRestore = false;  // put the settings back to their defaults
    bool m_bComctl = false;
    bool m_bLegacy = false;  // show the message about 6.x documents and end
    bool m_bNoRun = false;
    bool m_bCleanup = false;  // delete the settings store before anything is loaded
    bool m_bTest = false;     // test mode
    bool m_bNoLoad = false;   // do not read the settings store
    std::string m_strFileName;

    // One parameter: an option when it begins with "-", otherwise the file to open (the first).
    void ParseParam(const std::string& parameter);
    void Parse(const std::vector<std::string>& arguments);
};
