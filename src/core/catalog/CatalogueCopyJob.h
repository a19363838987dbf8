#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "catalog/CatalogueFile.h"

class CInvenarioDoc;

// A copy of a document's catalogue file (the bytes a save writes) made while the window goes on:
// the items are turned into text a slice at a time on the document's own thread (Step), and a
// worker thread converts and writes each slice through the safe writer as it comes. So the
// window never waits for the whole copy, and the whole text is never held at once. A change to
// the document meanwhile abandons the copy: the file written before stays whole, and the caller
// starts again on the changed document.
class CCatalogueCopyJob {
public:
    enum class EState { Running, Written, Failed, Abandoned };

    CCatalogueCopyJob(const CInvenarioDoc& doc, std::string path, const SWriterInfo& writer, EFileAccess access);
    CCatalogueCopyJob(const CCatalogueCopyJob&) = delete;
    CCatalogueCopyJob& operator=(const CCatalogueCopyJob&) = delete;
    // A copy still running is abandoned (its file is not put in place).
    ~CCatalogueCopyJob();

    // Writes items to text for about `budget` on the caller's thread (none while the worker is
    // behind), and tells how the copy stands. The document must be the one given, still alive.
    EState Step(std::chrono::microseconds budget);
    EState State() const;
    // Why the copy failed.
    std::string Error() const;
    // The document's revision the copy holds.
    std::uint64_t Revision() const { return m_revision; }
    // Stops the copy and waits for the worker; the old file stays.
    void Abandon();

    // Slices queued beyond this many bytes wait until the worker has written them.
    static constexpr std::size_t kQueuedBytesLimit = std::size_t{8} << 20;

private:
    void Run();
    bool NextPiece(std::string& piece);

    const CInvenarioDoc& m_doc;
    const std::string m_path;
    const EFileAccess m_access;
    const std::uint64_t m_revision;
    SCatalogueFrame m_frame;
    std::size_t m_next = 0;     // the next item to write
    bool m_produced = false;    // every piece is queued
    bool m_inline = false;      // no worker thread could be had: written by the last Step

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_pieces;
    std::size_t m_queuedBytes = 0;
    bool m_abandon = false;
    EState m_state = EState::Running;
    std::string m_error;
    std::thread m_worker;
};
