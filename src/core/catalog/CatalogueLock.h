#pragma once

#include <string>

// Who has a catalogue open: the lock file's contents.
struct SLockOwner {
    std::string user;
    std::string host;
    long pid = 0;
    std::string since;  // when it was opened, as the holder wrote it
};

// An advisory lock beside an open catalogue, as office programs keep one: the file
// ".NAME.lock" in the catalogue's folder names the user, host and process that have it open,
// so a second program (or a second person on a shared folder) is told before both save over
// each other. It is removed when the lock is released; a lock left by a process of this host
// that no longer runs is stale and taken over. Nothing is locked where no file can be made (a
// read-only folder): the catalogue still opens.
class CCatalogueLock {
public:
    enum class EResult { Taken, HeldByOther, Unavailable };

    CCatalogueLock() = default;
    CCatalogueLock(const CCatalogueLock&) = delete;
    CCatalogueLock& operator=(const CCatalogueLock&) = delete;
    ~CCatalogueLock() { Release(); }

    EResult Take(const std::string& catalogue, const SLockOwner& me);
    // Takes the lock from its holder (the user edits the catalogue here anyway).
    EResult TakeOver(const std::string& catalogue, const SLockOwner& me);
    // The one who has the catalogue open, after Take gave HeldByOther.
    const SLockOwner& Holder() const { return m_holder; }
    bool Held() const { return !m_path.empty(); }
    // Removes the lock file, when it still names this lock's owner.
    void Release();

    static std::string LockPath(const std::string& catalogue);
    static std::string Text(const SLockOwner& owner);
    static SLockOwner Parse(const std::string& text);

private:
    std::string m_path;  // the lock file this object made
    SLockOwner m_me;
    SLockOwner m_holder;
};
