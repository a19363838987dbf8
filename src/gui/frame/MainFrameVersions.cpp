// The main frame's earlier versions of a catalogue: File > "Versions...", where a version is
// compared with the open document, opened as a copy, or restored.
#include <QStatusBar>

#include <ctime>

#include "base/Platform.h"
#include "catalog/CatalogueComparison.h"
#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueVersions.h"
#include "desktop/QtText.h"
#include "frame/ChildFrame.h"
#include "frame/ComparisonDialog.h"
#include "frame/MainFrame.h"
#include "frame/VersionsSheet.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

void CMainFrame::ShowVersions(CChildFrame* child) {
    const std::string path = child->Document().PathName();
    if (path.empty()) {
        Ui().Message(60074, {child->Document().WindowTitle()}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        return;
    }
    const SVersionRules rules = SVersionRules::FromSettings(m_app.Settings(), m_app.Platform().StateFolder());
    std::vector<SCatalogueVersion> versions = ListVersions(path, rules);
    if (versions.empty()) {
        Ui().Message(60075, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        return;
    }
    QPointer<CChildFrame> document = child;
    // A version is read as the catalogue it was: its pictures folder is the catalogue's (a
    // relative one would otherwise be looked for in the versions' folder and said missing).
    const auto load = [this, document](const SCatalogueVersion& version) -> std::unique_ptr<CInvenarioDoc> {
        auto read = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
        CSilentUiPort silent;
        const SCatalogueResult result = LoadCatalogue(*read, version.path, silent, m_app.Platform().Today());
        if (!result.ok || !result.isCatalogue) {
            Ui().Message(result.ok ? 60005 : 60002, {version.path, result.error}, CUiPort::EButtons::Ok,
                         CUiPort::EIcon::Error);
            return nullptr;
        }
        if (document)
            read->Properties().picturesFolder = document->Document().PicturesFolderPath();
        read->ShowTitleProperty();
        return read;
    };
    CVersionsSheet::SActions actions;
    actions.compare = [this, document, load](const SCatalogueVersion& version) {
        if (!document)
            return;
        CWaitCursor wait(Ui());
        const std::unique_ptr<CInvenarioDoc> earlier = load(version);
        if (!earlier)
            return;
        const SCatalogueComparison comparison = CompareCatalogues(*earlier, document->Document());
        CComparisonDialog dialog(comparison, document->Document(), CVersionsSheet::SavedText(version), this);
        dialog.exec();
    };
    actions.openCopy = [this, document, load](const SCatalogueVersion& version) {
        std::unique_ptr<CInvenarioDoc> copy = load(version);
        if (!copy || !document)
            return false;
        // A new document that was never saved: a save asks where, and never over the catalogue.
        const std::string title = document->Document().WindowTitle() + " (" +
                                  CVersionsSheet::SavedText(version).toStdString() + ")";
        copy->SetPathName({});
        copy->SetUntitledTitle(title);
        copy->SetModifiedFlag(true);
        AddChild(std::move(copy));
        return true;
    };
    actions.restore = [this, document, path, rules](const SCatalogueVersion& version) {
        if (!document || IndexOf(document) < 0)
            return false;
        const bool modified = document->Document().IsModified();
        const QString saved = CVersionsSheet::SavedText(version);
        if (Ui().Message(modified ? 60077 : 60076, {path, saved.toStdString()}, CUiPort::EButtons::YesNo,
                         CUiPort::EIcon::Question) != CUiPort::EAnswer::Yes)
            return false;
        std::string error;
        if (!RestoreVersion(path, version, rules, std::time(nullptr), &error)) {
            Ui().Message(60078, {path, error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
            return false;
        }
        // The document shows the restored file; its unsaved changes were given up above.
        document->Document().SetModifiedFlag(false);
        if (!ReloadDocument(document))
            return false;
        statusBar()->showMessage(
            tr("Restored the version saved on %1. The catalogue as it was before is kept as a version.").arg(saved),
            10000);
        return true;
    };
    CVersionsSheet sheet(QString::fromStdString(path), std::move(versions), std::move(actions), this);
    sheet.exec();
}
