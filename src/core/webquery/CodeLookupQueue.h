#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/DateTime.h"
#include "settings/AppSettings.h"
#include "webquery/CodeLookup.h"

// Looks codes up at one site in the background, a few at a time, so that whoever enters them
// (a window, a scanner typing into it, a command) never waits for a site. Requests are spaced by
// the site's minDelayMs. Each lookup is done on a worker thread with its own transfer; what it
// gave is collected until the owner takes it.
class CCodeLookupQueue {
public:
    struct SDone {
        int id = 0;
        SCodeLookup lookup;
    };

    // `settings` and `site` are copied: the window may change its own meanwhile.
    CCodeLookupQueue(SSiteDescription site, CAppSettings settings, const CDateTime& today, int workers = 3,
                     bool withPictures = true);
    // Transfers in progress are cancelled and the workers joined; lookups not done are dropped.
    ~CCodeLookupQueue();
    CCodeLookupQueue(const CCodeLookupQueue&) = delete;
    CCodeLookupQueue& operator=(const CCodeLookupQueue&) = delete;

    void Push(int id, SProductCode code);
    // The lookups done since the last call, in the order they ended.
    std::vector<SDone> TakeDone();
    // Lookups pushed whose result was not taken yet.
    int Pending() const;
    // Blocks until a lookup is done (or `most` has passed); for owners without an event loop.
    void WaitForDone(std::chrono::milliseconds most);
    // Called on a worker thread each time a lookup is done (a window posts itself a wake-up).
    void OnDone(std::function<void()> wake);

private:
    struct SJob {
        int id = 0;
        SProductCode code;
    };
    void Work();
    // Waits for the site's spacing since the last request; false when the queue is stopping.
    bool AwaitTurn(std::unique_lock<std::mutex>& lock);

    const SSiteDescription m_site;
    const CAppSettings m_settings;
    const CDateTime m_today;
    const int m_workerCount;
    const bool m_withPictures;

    mutable std::mutex m_mutex;
    std::condition_variable m_jobsChanged, m_doneChanged;
    std::deque<SJob> m_jobs;
    std::vector<SDone> m_done;
    int m_pending = 0;
    int m_idle = 0;  // workers waiting for a job
    std::chrono::steady_clock::time_point m_nextRequest{};
    std::function<void()> m_wake;
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_workers;
};
