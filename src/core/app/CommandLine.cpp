/*
 * Sorts command-line parameters into option flags and one file name. Parse hands them over one by
 * one in order, and results add up in the object: a flag once set stays set, and the first file
 * name is kept.
 */
#include "app/CommandLine.h"

#include <cctype>

void CMyCommandLineInfo::ParseParam(const std::string& parameter) {
    // A lone "-" is too short to be an option and counts as a file name, while "--" has no name
    // after its dashes and is ignored.
    if (parameter.size() > 1 && parameter[0] == '-') {
        const std::size_t start = parameter.find_first_not_of('-');
        if (start == std::string::npos)
            return;
        std::string name = parameter.substr(start);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        struct {
            const char* name;
            bool CMyCommandLineInfo::*flag;
        } static const kOptions[] = {
            {"safe", &CMyCommandLineInfo::m_bSafe},       {"noauto", &CMyCommandLineInfo::m_bNoAuto},
            {"restore", &CMyCommandLineInfo::m_bRestore}, {"comctl", &CMyCommandLineInfo::m_bComctl},
            {"legacy", &CMyCommandLineInfo::m_bLegacy},   {"norun", &CMyCommandLineInfo::m_bNoRun},
            {"cleanup", &CMyCommandLineInfo::m_bCleanup}, {"test", &CMyCommandLineInfo::m_bTest},
            {"noload", &CMyCommandLineInfo::m_bNoLoad},
        };
        for (const auto& option : kOptions)
            if (name == option.name)
                this->*option.flag = true;
        // An unknown option is dropped silently and never mistaken for the file to open.
        return;
    }
    if (m_strFileName.empty())
        m_strFileName = parameter;
}

void CMyCommandLineInfo::Parse(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) ParseParam(argument);
}
