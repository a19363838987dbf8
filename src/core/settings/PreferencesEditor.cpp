/*
 * Carries the edited copy of the settings back to the caller, empties the lending log and unpacks
 * entries of the string table into the rows and columns of the filter list. The editor's own state
 * is a single copy of the settings, which Apply tidies and hands over. The other functions are
 * static and work from their arguments and the string table alone.
 */
#include "settings/PreferencesEditor.h"


#include "base/StringTable.h"
#include "base/UiPort.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

bool CPreferencesEditor::Apply(CAppSettings& settings) {
    m_values.PathConfigFiles = FolderText(m_values.PathConfigFiles);
    m_values.PathPictures = FolderText(m_values.PathPictures);
    // Compared before the assignment below, which would make both sides equal.
    const bool coloursChanged = m_values.colorElmtLend != settings.colorElmtLend ||
                                m_values.colorElmtLate != settings.colorElmtLate ||
                                m_values.colorElmtReserv != settings.colorElmtReserv;
    settings = m_values;
    return coloursChanged;
}

std::string CPreferencesEditor::FolderText(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool CPreferencesEditor::EraseLendLog(const std::string& path, CUiPort& ui) {
    // An empty path is not tried as a file: it goes straight to the warning, as a failed write
    // does.
    if (path.empty() || !WriteFileAtomically(path, std::string_view(), nullptr, EFileAccess::OwnerOnly)) {
        ui.Message(331, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    return true;
}

std::vector<CPreferencesEditor::SFilterRow> CPreferencesEditor::FilterRows(bool imports, bool exports) {
    std::vector<SFilterRow> rows;
    for (const int id : {821, 822}) {
        if ((id == 821 && !imports) || (id == 822 && !exports))
            continue;
        const std::string& text = LoadString(id);
        // Each row takes three fields, so descriptions sit at 1, 4, 7 and so on; the first empty
        // one ends that string's rows.
        for (int field = 1;; field += 3) {
            const std::string description = GetField(text, field);
            if (description.empty())
                break;
            rows.push_back({description, GetField(text, field + 1), ParseLeadingInteger(GetField(text, field + 2))});
        }
    }
    return rows;
}

std::vector<std::pair<std::string, int>> CPreferencesEditor::FilterColumns() {
    const std::string& text = LoadString(820);
    std::vector<std::pair<std::string, int>> columns;
    for (int field = 1;; field += 2) {
        const std::string caption = GetField(text, field);
        if (caption.empty())
            break;
        const std::string width = GetField(text, field + 1);
        columns.emplace_back(caption, width.empty() ? 120 : ParseLeadingInteger(width));
    }
    return columns;
}
