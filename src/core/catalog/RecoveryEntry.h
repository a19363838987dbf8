#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileIo.h"
#include "files/FileStamp.h"

// What goes with a recovery copy: the document it was made of.
struct SRecoveryNote {
    std::string original;   // the catalogue file; empty for a document never saved
    std::string title;      // the document's window title
    std::time_t copied = 0; // when the document was as the copy holds it; 0 while there is no copy
    SFileStamp stamp;       // the original file as the program last read or wrote it
};

// The note as a small settings text, and read back (false for a text that is no note).
std::string RecoveryNoteText(const SRecoveryNote& note);
bool ParseRecoveryNote(std::string_view text, SRecoveryNote& note);

// One entry of the recovery folder ($XDG_STATE_HOME/Invenario/recovery/): "ID.invx" (the copy
// of the document's unsaved state), "ID.note" and "ID.lock". The program that keeps an entry
// holds an advisory lock on its lock file while the object lives; the system lets it go when the
// program ends in any way, a crash or a kill included. So an entry whose lock can be taken is
// one its program left behind, and the program that takes it is the only one to offer it.
class CRecoveryEntry {
public:
    // The folder of the entries in a state folder.
    static std::string FolderIn(const std::string& stateFolder);
    // A new entry of this program's, without a copy yet; null (with the reason) when the folder
    // cannot be made.
    static std::unique_ptr<CRecoveryEntry> Create(const std::string& folder, std::string* error = nullptr);
    // The entries with a copy that no running program holds, each held by this one from now on,
    // the last copied first. Entries left without a copy (a program that ended before its first
    // copy was complete) are removed.
    static std::vector<std::unique_ptr<CRecoveryEntry>> ClaimLeftOver(const std::string& folder);

    CRecoveryEntry(const CRecoveryEntry&) = delete;
    CRecoveryEntry& operator=(const CRecoveryEntry&) = delete;
    // Lets the entry go as it is (kept for later, or left for the next start after a crash).
    ~CRecoveryEntry();

    const std::string& Id() const { return m_id; }
    std::string CopyPath() const;
    std::string NotePath() const;
    const SRecoveryNote& Note() const { return m_note; }
    bool HasCopy() const { return m_note.copied != 0; }
    // Writes the note through the safe writer, readable by the user alone.
    bool WriteNote(const SRecoveryNote& note, std::string* error = nullptr);
    // Removes the copy and its note (the document was saved, or is back as its file is); the
    // entry stays held for the next copy.
    void RemoveCopy();
    // Removes the copy, the note and the lock; nothing is held afterwards.
    void Discard();

private:
    CRecoveryEntry(std::string folder, std::string id) : m_folder(std::move(folder)), m_id(std::move(id)) {}
    std::string LockPath() const;

    std::string m_folder;
    std::string m_id;
    std::unique_ptr<CHeldLock> m_lock;
    SRecoveryNote m_note;
};
