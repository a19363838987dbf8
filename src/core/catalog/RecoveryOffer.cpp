/*
 * Turns the entries left behind into candidates the user can choose from, and gives a recovered
 * document its path, title and modified state back. Each copy is loaded and compared with its
 * original as it is on disk; the candidate then takes over the entry, and with it the lock.
 */
#include "catalog/RecoveryOffer.h"

#include "base/UiPort.h"
#include "catalog/CatalogueComparison.h"
#include "catalog/CatalogueFile.h"

std::vector<SRecoveryCandidate> GatherRecoveryCandidates(const std::string& folder, const CAppSettings& settings,
                                                         const std::string& currencySymbol,
                                                         const std::string& userName, const CDateTime& today) {
    std::vector<SRecoveryCandidate> candidates;
    CSilentUiPort silent;
    for (auto& entry : CRecoveryEntry::ClaimLeftOver(folder)) {
        SRecoveryCandidate candidate;
        candidate.copy = std::make_unique<CInvenarioDoc>(settings, currencySymbol, userName);
        const SCatalogueResult read = LoadCatalogue(*candidate.copy, entry->CopyPath(), silent, today);
        // Leaving the loop body destroys the entry without Discard, so its files stay.
        if (!read.ok || !read.isCatalogue)
            continue;  // let go: offered again at the next start
        const std::string& original = entry->Note().original;
        CInvenarioDoc onDisk(settings, currencySymbol, userName);
        const SCatalogueResult file = original.empty() ? SCatalogueResult{}
                                                       : LoadCatalogue(onDisk, original, silent, today);
        // A file that is there but does not load as a catalogue counts as missing too.
        candidate.originalMissing = !file.ok || !file.isCatalogue;
        // With nothing to compare against, a copy of 40 items counts 40 changes; otherwise it is
        // the number of differences found.
        candidate.changedItems = candidate.originalMissing
                                     ? static_cast<int>(candidate.copy->Items().size())
                                     : static_cast<int>(CompareCatalogues(onDisk, *candidate.copy).differences.size());
        candidate.entry = std::move(entry);
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

void TakeRecoveredIdentity(CInvenarioDoc& doc, const SRecoveryNote& note) {
    doc.SetPathName(note.original);
    doc.ShowTitleProperty();
    if (doc.WindowTitle().empty()) {
        // "/home/u/shop.invx" gives "shop.invx". A path without a slash is used whole, as npos + 1
        // is 0.
        const std::size_t slash = note.original.rfind('/');
        doc.SetUntitledTitle(note.original.empty() ? note.title : note.original.substr(slash + 1));
    }
    // CRecoveryKeeper::Tick removes the copy of a watched document that is not modified.
    doc.SetModifiedFlag(true);
}
