/*
 * Runs code lookups on worker threads that Push starts as jobs need them, up to the given count. A
 * job goes from m_jobs through AwaitTurn, which spaces the requests, to LookUpCode, and its result
 * to m_done until TakeDone fetches it. One mutex guards the queues, the counters, the next request
 * time and the wake callback; it is released during a transfer and during the callback. Setting
 * m_stopping ends the waits and, through the port, the transfers.
 */
#include "webquery/CodeLookupQueue.h"

#include <system_error>

#include "base/UiPort.h"

namespace {

// The transfers of a worker: nobody watches them, and they end when the queue stops.
class CStoppablePort : public CSilentUiPort {
public:
    explicit CStoppablePort(const std::atomic<bool>& stopping) : m_stopping(stopping) {}
    bool TransferStatus(const std::string&) override { return !m_stopping.load(); }

private:
    // Refers to the queue's own flag, so a port must not outlive its queue; the flag is atomic
    // because a transfer reads it without the mutex.
    const std::atomic<bool>& m_stopping;
};

}  // namespace

CCodeLookupQueue::CCodeLookupQueue(SSiteDescription site, CAppSettings settings, const CDateTime& today, int workers,
                                   bool withPictures)
    : m_site(std::move(site)),
      m_settings(std::move(settings)),
      m_today(today),
      m_workerCount(std::max(1, workers)),
      m_withPictures(withPictures) {}

CCodeLookupQueue::~CCodeLookupQueue() {
    {
        // The flag is set under the mutex so that a worker about to sleep cannot miss the
        // notification that follows. That also wakes workers waiting in AwaitTurn, and the joins
        // come before the members they use are destroyed.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_jobsChanged.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

void CCodeLookupQueue::Push(int id, SProductCode code) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({id, std::move(code)});
        ++m_pending;
        // A worker more while there is work for it; a system that refuses a thread keeps the
        // workers it has (the first one refused leaves the lookup to the thread of the caller).
        if (static_cast<int>(m_workers.size()) < m_workerCount && m_jobs.size() > static_cast<std::size_t>(m_idle)) {
            try {
                // With no worker idle, the first job starts one; a second job pushed while that
                // one is transferring finds 1 job against 0 idle and starts another.
                m_workers.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
            }
        }
    }
    m_jobsChanged.notify_one();
    if (m_workers.empty()) {  // no thread at all: look it up now
        std::unique_lock lock(m_mutex);
        SJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        CStoppablePort port(m_stopping);
        // Runs in the caller's thread, without the request spacing; the result is already in
        // m_done when Push returns.
        SCodeLookup lookup = LookUpCode(m_site, job.code, m_settings, m_today, m_withPictures, &port);
        lock.lock();
        m_done.push_back({job.id, std::move(lookup)});
    }
}

bool CCodeLookupQueue::AwaitTurn(std::unique_lock<std::mutex>& lock) {
    const auto spacing = std::chrono::milliseconds(m_site.minDelayMs);
    while (!m_stopping && std::chrono::steady_clock::now() < m_nextRequest)
        m_jobsChanged.wait_until(lock, m_nextRequest);
    // The slot is reserved under the lock before the request starts, so starts are spaced, not
    // ends: with a delay of 1000 ms, three waiting workers begin about 0, 1000 and 2000 ms from
    // now. The loop above checks the clock again because another worker may have moved the time on
    // meanwhile.
    m_nextRequest = std::chrono::steady_clock::now() + spacing;
    return !m_stopping;
}

void CCodeLookupQueue::Work() {
    CStoppablePort port(m_stopping);
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idle;
        m_jobsChanged.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        if (m_stopping)
            return;
        SJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        if (!AwaitTurn(lock))
            return;
        lock.unlock();
        SCodeLookup lookup = LookUpCode(m_site, job.code, m_settings, m_today, m_withPictures, &port);
        lock.lock();
        if (m_stopping)
            return;
        m_done.push_back({job.id, std::move(lookup)});
        // Copied under the lock and called without it, so the callback may itself call TakeDone or
        // OnDone without deadlock.
        const std::function<void()> wake = m_wake;
        lock.unlock();
        m_doneChanged.notify_all();
        if (wake)
            wake();
        lock.lock();
    }
}

std::vector<CCodeLookupQueue::SDone> CCodeLookupQueue::TakeDone() {
    std::lock_guard lock(m_mutex);
    std::vector<SDone> done = std::move(m_done);
    m_done.clear();
    // A job counts as pending until its result is taken here, not merely until its lookup ends.
    m_pending -= static_cast<int>(done.size());
    return done;
}

int CCodeLookupQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_pending;
}

void CCodeLookupQueue::WaitForDone(std::chrono::milliseconds most) {
    std::unique_lock lock(m_mutex);
    m_doneChanged.wait_for(lock, most, [this] { return !m_done.empty(); });
}

void CCodeLookupQueue::OnDone(std::function<void()> wake) {
    std::lock_guard lock(m_mutex);
    m_wake = std::move(wake);
}
