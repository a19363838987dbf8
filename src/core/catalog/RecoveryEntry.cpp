/*
 * Keeps each recovery entry as a lock, a copy and a note sharing one id in a folder, and finds the
 * entries whose program has ended. Create picks an unused id and takes its lock; the copy itself
 * is written by the caller to CopyPath, and WriteNote then makes the entry count as having a copy.
 * ClaimLeftOver goes the other way: it lists the lock files, takes the locks it can and reads the
 * notes back. The order matters throughout: the note comes after the copy and goes before it, so a
 * note on disk stands for a finished copy.
 */
#include "catalog/RecoveryEntry.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <random>

#include "text/ProfileFile.h"
#include "text/TextHelpers.h"

namespace {

constexpr const char* kSection = "Recovery";
constexpr std::string_view kNoteSuffix = ".note";
constexpr std::string_view kLockSuffix = ".lock";

// Paths and titles may hold line breaks, which a settings line cannot: they and "%" are written
// as "%0A", "%0D" and "%25".
std::string Escape(std::string_view text) {
    // "%" has to be escaped too, or a title that really holds "%0A" would come back as a line
    // break: it is written as "%250A", and Unescape turns that into "%0A" again.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '%')
            out += "%25";
        else if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else
            out += c;
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // substr stops at the end of the text, so a lone "%" in the last two places matches no
        // code and is kept as it stands.
        const std::string_view code = text.substr(i, 3);
        if (code == "%25" || code == "%0A" || code == "%0D") {
            out += code == "%25" ? '%' : code == "%0A" ? '\n' : '\r';
            // Steps over the two characters after "%"; the loop adds the third step. What was
            // decoded is not looked at again, so "%250A" gives "%0A" and not a line break.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

template <typename T>
T Number(const CProfileFile& file, const char* key) {
    const std::string text = file.Read(kSection, key);
    // from_chars leaves the value alone when the text does not start with a number or the number
    // does not fit T, so such a field reads as 0; "12x" reads as 12.
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Joins the time in seconds, the process id, a counter and a random number, as in
// "1700000000-4242-0-0a1b2c3d". The counter separates entries made by one process within the same
// second. The longest result is 61 characters, which fits the buffer with its terminator.
std::string NewId() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    char id[64];
    std::snprintf(id, sizeof id, "%lld-%ld-%u-%08x", static_cast<long long>(std::time(nullptr)),
                  static_cast<long>(getpid()), counter++, static_cast<unsigned>(random()));
    return id;
}

bool MakeFolder(const std::string& folder, std::string* error) {
    if (!CreateFolders(folder, error))
        return false;
    ::chmod(folder.c_str(), 0700);  // what the user typed is nobody else's to read
    return true;
}

}  // namespace

// The key names and the blanks mode must stay the same as in ParseRecoveryNote; a key changed on
// one side only is lost on reading. Only the two free texts are escaped, the rest being numbers.
std::string RecoveryNoteText(const SRecoveryNote& note) {
    CProfileFile file(CProfileFile::EBlanks::Keep);
    file.Write(kSection, "Original", Escape(note.original));
    file.Write(kSection, "Title", Escape(note.title));
    file.Write(kSection, "Copied", std::to_string(static_cast<long long>(note.copied)));
    file.Write(kSection, "FileExists", note.stamp.exists ? "1" : "0");
    file.Write(kSection, "FileDevice", std::to_string(note.stamp.device));
    file.Write(kSection, "FileInode", std::to_string(note.stamp.inode));
    file.Write(kSection, "FileSize", std::to_string(note.stamp.size));
    file.Write(kSection, "FileModified", std::to_string(note.stamp.modifiedNanoseconds));
    return file.Serialize();
}

bool ParseRecoveryNote(std::string_view text, SRecoveryNote& note) {
    CProfileFile file(CProfileFile::EBlanks::Keep);
    file.Parse(text);
    // The one key a note must have. Without it the caller's note is left untouched; with a value
    // that is no number, copied becomes 0, which HasCopy takes as no copy.
    if (!file.Has(kSection, "Copied"))
        return false;
    note.original = Unescape(file.Read(kSection, "Original"));
    note.title = Unescape(file.Read(kSection, "Title"));
    note.copied = static_cast<std::time_t>(Number<long long>(file, "Copied"));
    note.stamp.exists = file.Read(kSection, "FileExists") == "1";
    note.stamp.device = Number<unsigned long long>(file, "FileDevice");
    note.stamp.inode = Number<unsigned long long>(file, "FileInode");
    note.stamp.size = Number<long long>(file, "FileSize");
    note.stamp.modifiedNanoseconds = Number<long long>(file, "FileModified");
    return true;
}

std::string CRecoveryEntry::FolderIn(const std::string& stateFolder) {
    return WithSlash(stateFolder) + "recovery/";
}

// Tries up to eight ids. An entry whose lock file exists or cannot be locked is dropped and the
// next round makes a new id; only the lock file is made here, so HasCopy is false until WriteNote
// succeeds.
std::unique_ptr<CRecoveryEntry> CRecoveryEntry::Create(const std::string& folder, std::string* error) {
    if (!MakeFolder(folder, error))
        return nullptr;
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::unique_ptr<CRecoveryEntry> entry(new CRecoveryEntry(WithSlash(folder), NewId()));
        // lstat does not follow links, so even a link that points nowhere counts as a name in use.
        struct stat st {};
        if (::lstat(entry->LockPath().c_str(), &st) == 0)
            continue;  // a name in use already
        entry->m_lock = std::make_unique<CHeldLock>();
        if (entry->m_lock->Acquire(entry->LockPath()))
            return entry;
    }
    if (error)
        *error = FileErrorMessage(EEXIST);
    return nullptr;
}

// The ids are collected before the first entry is handled, because Discard removes files from the
// very folder being listed. A folder that cannot be opened gives an empty result, as on a first
// start.
std::vector<std::unique_ptr<CRecoveryEntry>> CRecoveryEntry::ClaimLeftOver(const std::string& folder) {
    std::vector<std::unique_ptr<CRecoveryEntry>> claimed;
    // Every entry has its lock file; one left without a note is a program's that ended before it
    // had anything to keep, and goes too.
    std::vector<std::string> ids;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* found = ::readdir(dir)) {
            const std::string_view name = found->d_name;
            // The id is the name without its suffix: "a-1.lock" gives "a-1". A file called just
            // ".lock" has no id and is passed over, as are hidden files.
            if (name.size() > kLockSuffix.size() && name.substr(name.size() - kLockSuffix.size()) == kLockSuffix &&
                name[0] != '.')
                ids.emplace_back(name.substr(0, name.size() - kLockSuffix.size()));
        }
        ::closedir(dir);
    }
    for (const std::string& id : ids) {
        std::unique_ptr<CRecoveryEntry> entry(new CRecoveryEntry(WithSlash(folder), id));
        entry->m_lock = std::make_unique<CHeldLock>();
        if (!entry->m_lock->Acquire(entry->LockPath()))
            continue;  // a running program keeps it
        std::string text;
        // Held now: the note is read again, as its program may have removed it meanwhile.
        const bool noted = ReadWholeFile(entry->NotePath(), text, nullptr, 1, 1 << 20) &&
                           ParseRecoveryNote(text, entry->m_note);
        if (!noted || !entry->HasCopy() || FileReadProblem(entry->CopyPath()) != 0) {
            entry->Discard();  // a program that ended before its first copy was whole
            continue;
        }
        claimed.push_back(std::move(entry));
    }
    // Newest copy first, by the time in the note; entries with equal times come in no fixed order.
    std::sort(claimed.begin(), claimed.end(),
              [](const auto& a, const auto& b) { return a->Note().copied > b->Note().copied; });
    return claimed;
}

CRecoveryEntry::~CRecoveryEntry() = default;

std::string CRecoveryEntry::CopyPath() const {
    return m_folder + m_id + ".invx";
}

std::string CRecoveryEntry::NotePath() const {
    return m_folder + m_id + std::string(kNoteSuffix);
}

std::string CRecoveryEntry::LockPath() const {
    return m_folder + m_id + std::string(kLockSuffix);
}

// m_note changes only once the file is written, so after a failure HasCopy and Note still tell of
// the earlier note. Call it when the copy at CopyPath is complete.
bool CRecoveryEntry::WriteNote(const SRecoveryNote& note, std::string* error) {
    if (!WriteFileAtomically(NotePath(), RecoveryNoteText(note), error, EFileAccess::OwnerOnly,
                             ELinkAtTarget::Replace))
        return false;
    m_note = note;
    return true;
}

void CRecoveryEntry::RemoveCopy() {
    // The note first: an entry without its note is never offered.
    ::unlink(NotePath().c_str());
    ::unlink(CopyPath().c_str());
    // Makes HasCopy false; the other fields keep their old values and mean nothing until the next
    // WriteNote.
    m_note.copied = 0;
}

// The lock file is unlinked while the lock is still held, and only then is the lock released. When
// it is not held, the lock file stays, as it may be another program's.
void CRecoveryEntry::Discard() {
    RemoveCopy();
    if (m_lock && m_lock->Held())
        ::unlink(LockPath().c_str());
    m_lock.reset();
}
