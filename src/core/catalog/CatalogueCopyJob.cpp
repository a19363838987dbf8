/*
 * Produces a catalogue copy with two threads joined by a queue. Step, on the document's thread,
 * turns items into text pieces; Run, on the worker, takes them through NextPiece and feeds them to
 * the file writer after the frame's head. m_mutex guards the queue, the state and the abandon
 * flag, and m_changed wakes the worker. Without a worker the pieces pile up until Step has queued
 * the last one and calls Run itself.
 */
#include "catalog/CatalogueCopyJob.h"

#include <system_error>

#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "text/XmlFileCodec.h"
#include "text/XmlResult.h"

namespace {

constexpr std::size_t kSliceBytes = std::size_t{1} << 20;
// Even a zero budget writes up to 64 items a Step, so the copy always moves on.
constexpr int kItemsBetweenClockLooks = 64;

SCatalogueFrame SilentFrame(const CInvenarioDoc& doc, const SWriterInfo& writer) {
    CSilentUiPort silent;  // a copy made aside shows no progress
    return BuildCatalogueFrame(doc, silent, writer);
}

}  // namespace

// The frame is built before the thread starts, so Run can read it without the lock.
CCatalogueCopyJob::CCatalogueCopyJob(const CInvenarioDoc& doc, std::string path, const SWriterInfo& writer,
                                     EFileAccess access)
    : m_doc(doc), m_path(std::move(path)), m_access(access), m_revision(doc.Revision()),
      m_frame(SilentFrame(doc, writer)) {
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        m_inline = true;  // written by the last Step on this thread instead
    }
}

CCatalogueCopyJob::~CCatalogueCopyJob() {
    // A std::thread destroyed while joinable ends the program, so the join in Abandon is needed
    // here.
    Abandon();
}

void CCatalogueCopyJob::Abandon() {
    {
        std::lock_guard lock(m_mutex);
        if (m_state == EState::Running) {
            m_abandon = true;
            m_pieces.clear();
            m_queuedBytes = 0;
        }
    }
    m_changed.notify_all();
    // Joined with the lock released: Run takes m_mutex to finish and would otherwise deadlock.
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard lock(m_mutex);
    // Reached when no worker ran, as Run otherwise has set the final state.
    if (m_state == EState::Running)
        m_state = EState::Abandoned;
}

CCatalogueCopyJob::EState CCatalogueCopyJob::State() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

std::string CCatalogueCopyJob::Error() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

CCatalogueCopyJob::EState CCatalogueCopyJob::Step(std::chrono::microseconds budget) {
    if (State() != EState::Running)
        return State();
    // Checked before the items are touched, as m_next may not fit a changed list; it also applies
    // once the last piece is queued.
    if (m_doc.Revision() != m_revision) {
        Abandon();
        return EState::Abandoned;
    }
    if (m_produced) {
        if (m_inline)
            Run();
        return State();
    }
    {
        std::lock_guard lock(m_mutex);
        // Tested before a slice is made, so the queue can pass the limit by one slice. Skipped
        // without a worker, because nothing would drain the queue.
        if (!m_inline && m_queuedBytes > kQueuedBytesLimit)
            return m_state;  // the worker is behind: nothing more is held meanwhile
    }
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const auto& items = m_doc.Items();
    std::string piece;
    int sinceClockLook = 0;
    while (m_next < items.size() && piece.size() < kSliceBytes) {
        // Depends on m_next, not on the piece, so a later slice starts with the line break that
        // parts it from the one before.
        if (m_next > 0)
            piece += "\r\n";
        AppendItemXml(piece, *items[m_next++]);
        if (++sinceClockLook == kItemsBetweenClockLooks) {
            sinceClockLook = 0;
            if (std::chrono::steady_clock::now() >= deadline)
                break;
        }
    }
    const bool last = m_next == items.size();
    if (last)
        piece += m_frame.tail;
    {
        std::lock_guard lock(m_mutex);
        // Set together with the push: if it came later, the worker could write the last piece, see
        // more expected and wait forever. The piece is queued even when empty, since Run needs one
        // to finish.
        m_produced = last;  // read by the worker under the lock
        m_queuedBytes += piece.size();
        m_pieces.push_back(std::move(piece));
    }
    m_changed.notify_all();
    if (m_produced && m_inline)
        Run();
    return State();
}

bool CCatalogueCopyJob::NextPiece(std::string& piece) {
    std::unique_lock lock(m_mutex);
    // Without a worker every piece is queued before this runs: nothing to wait for.
    m_changed.wait(lock, [this] { return m_abandon || !m_pieces.empty() || m_inline; });
    if (m_abandon || m_pieces.empty())
        return false;
    piece = std::move(m_pieces.front());
    m_pieces.pop_front();
    m_queuedBytes -= piece.size();
    return true;
}

void CCatalogueCopyJob::Run() {
    bool lastWritten = false;
    CXmlResult written;
    const bool ok = CXmlFileCodec::Write(
        m_path, m_frame.head,
        [&](const CXmlFileCodec::PieceSink& sink) {
            std::string piece;
            while (!lastWritten && NextPiece(piece)) {
                // Called without the lock, so a slow disk does not hold up Step.
                if (!sink(piece))
                    return false;
                std::lock_guard lock(m_mutex);
                lastWritten = m_produced && m_pieces.empty();
            }
            return lastWritten;
        },
        written, m_access);
    std::lock_guard lock(m_mutex);
    // Tested first, so a write cut short by Abandon is not reported as Failed.
    if (m_abandon)
        m_state = EState::Abandoned;
    else if (ok)
        m_state = EState::Written;
    else {
        m_state = EState::Failed;
        m_error = FileErrorText(written.Text());
    }
}
