// The main frame's recovery of unsaved work: the copies kept of the documents with unsaved
// changes while they are open, and the offer at start of the ones a program left behind (and
// of the codes an Add by Code left unadded).
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <ctime>

#include "base/Platform.h"
#include "commands/CommandIds.h"
#include "filters/AddByCode.h"
#include "text/TextHelpers.h"
#include "webquery/CodeBatch.h"
#include "desktop/QtText.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"

namespace {

constexpr int kFailureShownMilliseconds = 30000;

}  // namespace

void CMainFrame::KeepRecoveryCopies() {
    m_recovery->SetInterval(std::chrono::minutes(m_app.Settings().RecoveryMinutes));  // below 0: none
    const std::chrono::milliseconds next = m_recovery->Tick(CRecoveryKeeper::Clock::now(), std::time(nullptr));
    const std::vector<std::string> failures = m_recovery->TakeFailures();
    if (!failures.empty())
        statusBar()->showMessage(LoadQString(60073).arg(QString::fromStdString(failures.front())),
                                 kFailureShownMilliseconds);
    m_recoveryTimer->start(static_cast<int>(next.count()));
}

void CMainFrame::OfferRecovery() {
    std::vector<SRecoveryCandidate> candidates;
    {
        CWaitCursor wait(Ui());
        candidates = GatherRecoveryCandidates(CRecoveryEntry::FolderIn(m_app.Platform().StateFolder()),
                                              m_app.Settings(), m_app.Runtime().currencySymbol,
                                              m_app.Platform().UserName(), m_app.Platform().Today());
    }
    if (candidates.empty())
        return;
    Ui().ChooseRecovery(candidates);
    for (SRecoveryCandidate& candidate : candidates) {
        switch (candidate.choice) {
            case SRecoveryCandidate::EChoice::Recover:
                RecoverDocument(candidate);
                break;
            case SRecoveryCandidate::EChoice::Discard:
                candidate.entry->Discard();
                break;
            case SRecoveryCandidate::EChoice::KeepForLater:
                break;  // let go as it is: offered at the next start
        }
    }
}

void CMainFrame::OfferKeptCodes() {
    // Codes that can be looked up are counted: a word typed by mistake is kept, but not offered.
    std::size_t kept = 0;
    for (const auto& [code, secondCopy] : CCodeBatch::ReadKeptText(ReadKeptCodes(WithSlash(m_app.Settings().PathConfigFiles))))
        kept += ReadProductCode(code).IsValid() ? 1 : 0;
    if (kept == 0 ||
        Ui().Message(60111, {std::to_string(kept)}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Question) !=
            CUiPort::EAnswer::Yes)
        return;  // kept: the sheet shows them when it opens
    if (!CurrentChild())
        NewDocument();
    ExecuteCommand(CommandId::AddByCode);
}

bool CMainFrame::RecoverDocument(SRecoveryCandidate& candidate) {
    const SRecoveryNote note = candidate.entry->Note();
    std::optional<SFileLock> lock = SFileLock{};
    if (!note.original.empty()) {
        // Its file opened already (named on the command line, or in the reopen list): the
        // recovered changes take that document's place, unless it has changes of its own.
        if (CChildFrame* open = ChildOfFile(note.original)) {
            if (open->Document().IsModified()) {
                Ui().Message(60072, {note.original}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
                return false;
            }
            open->close();
            if (IndexOf(open) >= 0)
                return false;
        }
        lock = LockFile(note.original, std::nullopt);
        if (!lock)
            return false;
    }
    TakeRecoveredIdentity(*candidate.copy, note);
    CInvenarioDoc& doc = *candidate.copy;
    CChildFrame* child = AddChild(std::move(candidate.copy));
    // The file as the program that left the copy last read or wrote it: a save asks first when
    // another program changed it since.
    child->SetFileState(std::move(lock->lock), note.stamp, lock->readOnly);
    m_recovery->Watch(doc, note.stamp, std::move(candidate.entry));
    if (!note.original.empty()) {
        Watch(child);
        RememberRecentFile(note.original);
    }
    return true;
}
