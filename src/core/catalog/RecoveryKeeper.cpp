/*
 * Decides when each watched document needs a new recovery copy and carries that copy through to
 * its note. Tick drives it all: it advances the one running job, or else removes copies of
 * unmodified documents and starts a job for the first document that Due accepts. StepCopy writes
 * the note once the job reports the copy written, and remembers the revision and the time it took,
 * which Due uses next. Documents are known by address, so Forget must be called before a watched
 * one is destroyed.
 */
#include "catalog/RecoveryKeeper.h"

#include <algorithm>
#include <utility>

#include "catalog/InvenarioDoc.h"

CRecoveryKeeper::CRecoveryKeeper(std::string folder, SWriterInfo writer)
    : m_folder(std::move(folder)), m_writer(std::move(writer)) {}

CRecoveryKeeper::~CRecoveryKeeper() {
    DropJob();
}

void CRecoveryKeeper::SetInterval(std::chrono::seconds interval) {
    // A negative interval counts as zero, which turns copying off.
    interval = std::max(interval, std::chrono::seconds(0));
    if (interval == m_interval)
        return;  // asked again at every tick: only a change has work to do
    m_interval = interval;
    if (m_interval.count() > 0)
        return;
    DropJob();
    for (SWatched& watched : m_watched)
        if (watched.entry)
            watched.entry->RemoveCopy();
}

// The pointer is into m_watched and holds only until a document is added or forgotten; that is why
// a running job remembers its document and not its SWatched.
CRecoveryKeeper::SWatched* CRecoveryKeeper::Find(const CInvenarioDoc& doc) {
    for (SWatched& watched : m_watched)
        if (watched.doc == &doc)
            return &watched;
    return nullptr;
}

const CRecoveryKeeper::SWatched* CRecoveryKeeper::Find(const CInvenarioDoc& doc) const {
    return const_cast<CRecoveryKeeper*>(this)->Find(doc);
}

// Watching a document again updates its stamp and, with no entry given, keeps the one it has. A
// recovered document must be marked modified before the next Tick, which otherwise removes the
// copy it came from.
void CRecoveryKeeper::Watch(const CInvenarioDoc& doc, const SFileStamp& stamp, std::unique_ptr<CRecoveryEntry> entry) {
    SWatched* watched = Find(doc);
    if (!watched)
        watched = &m_watched.emplace_back();
    watched->doc = &doc;
    watched->stamp = stamp;
    if (entry) {
        // The copy it came from holds the document as it is now.
        watched->entry = std::move(entry);
        watched->copiedRevision = doc.Revision();
    }
}

void CRecoveryKeeper::Saved(const CInvenarioDoc& doc, const SFileStamp& stamp) {
    SWatched* watched = Find(doc);
    if (!watched)
        return;
    // A job left running could finish after the save and write a note for changes that are already
    // in the file.
    if (m_jobDoc == &doc)
        DropJob();
    watched->stamp = stamp;
    // No copy is left to match, so the next change is due whatever its revision; lastCopy stays,
    // and the wait still runs from there.
    watched->copiedRevision.reset();
    if (watched->entry)
        watched->entry->RemoveCopy();
}

void CRecoveryKeeper::Forget(const CInvenarioDoc& doc) {
    // Must come before the erase: StepCopy looks the document up by m_jobDoc and uses the result
    // without a null check.
    if (m_jobDoc == &doc)
        DropJob();
    const auto found = std::find_if(m_watched.begin(), m_watched.end(), [&](const SWatched& w) { return w.doc == &doc; });
    if (found == m_watched.end())
        return;
    if (found->entry)
        found->entry->Discard();
    m_watched.erase(found);
}

bool CRecoveryKeeper::Watches(const CInvenarioDoc& doc) const {
    return Find(doc) != nullptr;
}

const CRecoveryEntry* CRecoveryKeeper::Entry(const CInvenarioDoc& doc) const {
    const SWatched* watched = Find(doc);
    return watched ? watched->entry.get() : nullptr;
}

std::optional<CRecoveryKeeper::Clock::duration> CRecoveryKeeper::LastCopyTime(const CInvenarioDoc& doc) const {
    const SWatched* watched = Find(doc);
    return watched ? watched->lastDuration : std::nullopt;
}

std::vector<std::string> CRecoveryKeeper::TakeFailures() {
    // Hands the messages over and leaves the list empty, so each is reported once.
    return std::exchange(m_failures, {});
}

bool CRecoveryKeeper::Due(const SWatched& watched, Clock::time_point now) const {
    // An empty copiedRevision equals no revision, so a modified document without a copy passes
    // this test.
    if (m_interval.count() == 0 || !watched.doc->IsModified() || watched.copiedRevision == watched.doc->Revision())
        return false;
    // A document not copied yet does not wait for the interval.
    if (!watched.lastCopy)
        return true;
    // With an interval of 120 s, a copy that took 2 s asks for 20 s and the interval wins; one
    // that took 30 s makes the wait 300 s. The wait runs from the end of the last copy.
    Clock::duration wait = m_interval;
    if (watched.lastDuration)
        wait = std::max(wait, *watched.lastDuration * kSlowFactor);
    return now - *watched.lastCopy >= wait;
}

std::chrono::milliseconds CRecoveryKeeper::Tick(Clock::time_point now, std::time_t wallNow) {
    // While a job runs nothing else is looked at. The call that ends it returns 0 as well, so
    // other documents get their turn at once.
    if (m_job) {
        StepCopy(now);
        return std::chrono::milliseconds(0);
    }
    for (SWatched& watched : m_watched) {
        // Back as its file is (undone to the saved state, reloaded): nothing to recover.
        if (!watched.doc->IsModified() && watched.entry && watched.entry->HasCopy()) {
            watched.entry->RemoveCopy();
            watched.copiedRevision.reset();
        }
    }
    for (SWatched& watched : m_watched) {
        if (Due(watched, now)) {
            StartCopy(watched, now, wallNow);
            return std::chrono::milliseconds(0);
        }
    }
    return kIdleTick;
}

void CRecoveryKeeper::StartCopy(SWatched& watched, Clock::time_point now, std::time_t wallNow) {
    // The entry is made at the first copy and not in Watch, so a document that is never changed
    // leaves no files behind.
    if (!watched.entry) {
        std::string error;
        watched.entry = CRecoveryEntry::Create(m_folder, &error);
        if (!watched.entry) {
            Fail(watched, error, now);
            return;
        }
    }
    m_job = std::make_unique<CCatalogueCopyJob>(*watched.doc, watched.entry->CopyPath(), m_writer,
                                                EFileAccess::OwnerOnly);
    m_jobDoc = watched.doc;
    m_jobStarted = now;
    m_jobWall = wallNow;
}

void CRecoveryKeeper::StepCopy(Clock::time_point now) {
    SWatched* watched = Find(*m_jobDoc);
    const CCatalogueCopyJob::EState state = m_job->Step(kSlice);
    if (state == CCatalogueCopyJob::EState::Running)
        return;
    if (state == CCatalogueCopyJob::EState::Written) {
        // The time is that of the job's start, while path, title and stamp are taken as they are
        // now.
        SRecoveryNote note{watched->doc->PathName(), watched->doc->WindowTitle(), m_jobWall, watched->stamp};
        std::string error;
        if (watched->entry->WriteNote(note, &error)) {
            // The revision the job copied, which Due compares with the document's to see whether
            // the copy is still current.
            watched->copiedRevision = m_job->Revision();
            watched->lastDuration = now - m_jobStarted;
            watched->lastCopy = now;
            watched->failed = false;
        } else {
            Fail(*watched, error, now);
        }
    } else if (state == CCatalogueCopyJob::EState::Failed) {
        Fail(*watched, m_job->Error(), now);
    }
    // Abandoned: the document changed meanwhile, and is copied again as it is now.
    DropJob();
}

// Reports the first of a run of failures only: a disk that stays full gives one message, and a
// copy that succeeds clears the flag so that a later failure is told again.
void CRecoveryKeeper::Fail(SWatched& watched, const std::string& reason, Clock::time_point now) {
    watched.lastCopy = now;  // tried again after the interval
    if (!watched.failed)
        m_failures.push_back(watched.doc->WindowTitle() + ": " + reason);
    watched.failed = true;
}

void CRecoveryKeeper::DropJob() {
    m_job.reset();  // a copy still running is abandoned; the one before stays whole
    m_jobDoc = nullptr;
}
