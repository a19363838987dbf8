#pragma once

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/CatalogueCopyJob.h"
#include "catalog/RecoveryEntry.h"

class CInvenarioDoc;

// Keeps a recovery copy of each open document that has unsaved changes, so a crash, a kill or a
// power cut loses at most the last few minutes of work. A document's copy is written when it
// has changes the last copy lacks, at most once per interval, and never more often than ten
// times the last copy took, so a huge catalogue does not keep the window busy. Copies are made a
// slice at a time (Tick) with the writing on a worker thread (CCatalogueCopyJob), one document
// at a time. A save, or the document back as its file is, removes its copy; a clean close
// removes the whole entry.
class CRecoveryKeeper {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kSlowFactor = 10;
    static constexpr std::chrono::microseconds kSlice{8000};

    CRecoveryKeeper(std::string folder, SWriterInfo writer);
    // Entries of documents still watched are left as they are: the program did not close them.
    ~CRecoveryKeeper();

    // How often a document's copy may be written; zero writes none (and removes those made).
    void SetInterval(std::chrono::seconds interval);
    std::chrono::seconds Interval() const { return m_interval; }

    // A document to keep copies of, with its file as last read or written. A recovered document
    // brings the entry it came from, which its next copies replace.
    void Watch(const CInvenarioDoc& doc, const SFileStamp& stamp, std::unique_ptr<CRecoveryEntry> entry = nullptr);
    // The document was saved (its file now has this stamp): its copy goes, the entry stays.
    void Saved(const CInvenarioDoc& doc, const SFileStamp& stamp);
    // The document closed cleanly: its entry goes.
    void Forget(const CInvenarioDoc& doc);
    bool Watches(const CInvenarioDoc& doc) const;
    // The entry of a document, null while it has none.
    const CRecoveryEntry* Entry(const CInvenarioDoc& doc) const;

    // Does what is due at `now` (`wallNow` is the time the note tells) and says when to come
    // back: at once while a copy is being made, else after this long.
    std::chrono::milliseconds Tick(Clock::time_point now, std::time_t wallNow);
    bool Busy() const { return m_job != nullptr; }

    // Copies that could not be written since the last call: the document's title and the reason.
    std::vector<std::string> TakeFailures();
    // How long the last complete copy of a document took.
    std::optional<Clock::duration> LastCopyTime(const CInvenarioDoc& doc) const;

    static constexpr std::chrono::milliseconds kIdleTick{1000};

private:
    struct SWatched {
        const CInvenarioDoc* doc = nullptr;
        SFileStamp stamp;
        std::unique_ptr<CRecoveryEntry> entry;
        std::optional<std::uint64_t> copiedRevision;  // the revision the copy on disk holds
        std::optional<Clock::time_point> lastCopy;    // when the last copy ended (or failed)
        std::optional<Clock::duration> lastDuration;
        bool failed = false;  // the last copy failed: tried again after the interval, told once
    };
    SWatched* Find(const CInvenarioDoc& doc);
    const SWatched* Find(const CInvenarioDoc& doc) const;
    bool Due(const SWatched& watched, Clock::time_point now) const;
    void StartCopy(SWatched& watched, Clock::time_point now, std::time_t wallNow);
    void StepCopy(Clock::time_point now);
    void DropJob();
    void Fail(SWatched& watched, const std::string& reason, Clock::time_point now);

    std::string m_folder;
    SWriterInfo m_writer;
    std::chrono::seconds m_interval{120};
    std::vector<SWatched> m_watched;
    // The copy being made, of which document, started when, holding the document as at `wall`.
    std::unique_ptr<CCatalogueCopyJob> m_job;
    const CInvenarioDoc* m_jobDoc = nullptr;
    Clock::time_point m_jobStarted;
    std::time_t m_jobWall = 0;
    std::vector<std::string> m_failures;
};
