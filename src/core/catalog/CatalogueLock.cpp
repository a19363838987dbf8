/*
 * Creates, reads and removes the small text file that marks a catalogue as open. Take makes the
 * file or, when one exists, parses it to choose between reporting its holder and replacing it;
 * TakeOver deletes it first, then goes through Take. Release relies on the path and owner Take
 * stored.
 */
#include "catalog/CatalogueLock.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

#include "files/FileIo.h"

namespace fs = std::filesystem;

// "/data/a.invx" gives "/data/.a.invx.lock".
std::string CCatalogueLock::LockPath(const std::string& catalogue) {
    const fs::path path(catalogue);
    return (path.parent_path() / ("." + path.filename().string() + ".lock")).string();
}

std::string CCatalogueLock::Text(const SLockOwner& owner) {
    return owner.user + "\n" + owner.host + "\n" + std::to_string(owner.pid) + "\n" + owner.since + "\n";
}

// Reads the lines in the order Text writes them; missing lines leave empty fields, and a pid that
// is no number or overflows becomes 0.
SLockOwner CCatalogueLock::Parse(const std::string& text) {
    SLockOwner owner;
    std::istringstream lines(text);
    std::string pid;
    std::getline(lines, owner.user);
    std::getline(lines, owner.host);
    std::getline(lines, pid);
    std::getline(lines, owner.since);
    try {
        owner.pid = pid.empty() ? 0 : std::stol(pid);
    } catch (const std::exception&) {
        owner.pid = 0;
    }
    return owner;
}

CCatalogueLock::EResult CCatalogueLock::Take(const std::string& catalogue, const SLockOwner& me) {
    Release();
    const std::string path = LockPath(catalogue);
    // The second pass retries the creation after the first removed a stale or own file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int error = 0;
        if (CreateNewFile(path, Text(me), &error, EFileAccess::KeepMode)) {
            m_path = path;
            m_me = me;
            return EResult::Taken;
        }
        if (error != EEXIST)
            return EResult::Unavailable;
        std::string text;
        if (!ReadWholeFile(path, text, nullptr, 1, 4096))
            return EResult::Unavailable;  // a folder or a FIFO of that name: no lock to speak of
        m_holder = Parse(text);
        // A lock of a process of this host that no longer runs was left by a crash: taken over.
        const bool stale = m_holder.host == me.host && ProcessHasEnded(m_holder.pid);
        // A second lock object in this same process also matches here, so it replaces the file
        // instead of being refused.
        const bool mine = m_holder.host == me.host && m_holder.pid == me.pid;
        if (!stale && !mine)
            return EResult::HeldByOther;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return EResult::Unavailable;
}

CCatalogueLock::EResult CCatalogueLock::TakeOver(const std::string& catalogue, const SLockOwner& me) {
    std::error_code ignored;
    fs::remove(LockPath(catalogue), ignored);
    return Take(catalogue, me);
}

void CCatalogueLock::Release() {
    if (m_path.empty())
        return;
    std::string text;
    if (ReadWholeFile(m_path, text, nullptr, 1, 4096)) {
        const SLockOwner owner = Parse(text);
        // After another program's TakeOver the file names that program, so it must stay.
        if (owner.host == m_me.host && owner.pid == m_me.pid) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
    m_path.clear();
}
