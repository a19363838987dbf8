#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/RecoveryEntry.h"

struct CAppSettings;

// A recovery copy left by a program that did not close its document, as the start offers it.
struct SRecoveryCandidate {
    enum class EChoice { KeepForLater, Recover, Discard };
    std::unique_ptr<CRecoveryEntry> entry;  // held by this program while it is offered
    std::unique_ptr<CInvenarioDoc> copy;    // the document as the copy holds it
    int changedItems = 0;                   // items added, removed or changed against the file
    bool originalMissing = false;           // the file is gone (or never was): every item counts
    EChoice choice = EChoice::KeepForLater;
};

// The copies no running program holds, each read (a copy that cannot be read as a catalogue is
// left for a later start) and compared with its file as it is on disk now.
std::vector<SRecoveryCandidate> GatherRecoveryCandidates(const std::string& folder, const CAppSettings& settings,
                                                         const std::string& currencySymbol,
                                                         const std::string& userName, const CDateTime& today);

// Makes a recovered document what it was in the program that left it: its own file's path (or
// none, with its title, for one never saved) and modified, so that a save puts it where it belongs.
void TakeRecoveredIdentity(CInvenarioDoc& doc, const SRecoveryNote& note);
