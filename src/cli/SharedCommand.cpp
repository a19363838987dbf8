// invenario-cli's shared catalogues on a PostgreSQL server: publish (a catalogue file made a
// shared catalogue), fetch-copy (one written back as a file), lend, return and lend-log, and the
// loading of an address that the reading commands share.
#include "CliSupport.h"

#include <cstdint>
#include <filesystem>

#include "files/FileIo.h"
#include "storage/PgSession.h"
#include "storage/SharedAddress.h"
#include "storage/SharedCatalogue.h"
#include "storage/SharedLending.h"
#include "text/TextHelpers.h"

namespace {

// Connects to the address's server; says why not.
bool Connect(CPgSession& session, const SSharedAddress& address) {
    // The session stays open for the caller. The reason for a failure is printed here, so callers
    // need only pass on the exit status.
    if (session.Open(address.connection))
        return true;
    std::fprintf(stderr, "invenario-cli: cannot reach %s: %s\n", address.Display().c_str(), session.Error().c_str());
    return false;
}

// Reads a shared catalogue's address and connects to its server: kExitUsage when the text names
// no catalogue, kExitFailure (said why) when the server cannot be reached, 0 when connected.
int OpenShared(const std::string& text, CPgSession& session, SSharedAddress& address) {
    // The usage case prints nothing here; a caller that cannot return an exit status has to say it
    // itself.
    const std::optional<SSharedAddress> parsed = ParseSharedAddress(text);
    if (!parsed || parsed->catalogue.empty())
        return kExitUsage;
    address = *parsed;
    return Connect(session, address) ? 0 : kExitFailure;
}

// A folder name for an address: the FNV-1a hash of its display form in hexadecimal, short and
// the same for the same catalogue only.
std::string FileNameOfAddress(const SSharedAddress& address) {
    // The hash starts at the FNV offset basis; each byte is XORed in before the multiplication,
    // which wraps modulo 2^64 as unsigned arithmetic does. Reading the bytes as unsigned char
    // keeps those above 0x7F from being sign-extended. Changing any of this would give every
    // cached catalogue a new folder.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : address.Display()) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hexadecimal digits and the terminating null; %016llx pads with zeros, so the name
    // has the same length for every hash.
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

// A catalogue's pictures folder as the database states it may point anywhere: a copy keeps it
// only when it is a plain folder beside the copy, else takes "Pictures/" there.
void KeepPicturesBeside(CInvenarioDoc& doc) {
    // A reference into the document's properties, so the assignment below changes the document
    // itself.
    std::string& folder = doc.Properties().picturesFolder;
    bool plain = !folder.empty() && folder.front() != '/';
    // Checks the path one component at a time. For "a/../b" the first part is "a", the next starts
    // at 2, equals ".." and ends the loop with plain false. A name such as "..a" passes, because
    // the whole component is compared.
    for (std::size_t start = 0; plain && start < folder.size();) {
        // When no slash is left, find gives npos and min brings it down to the text's length, so
        // the last component is checked too.
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        plain = folder.compare(start, end - start, "..") != 0;
        start = end + 1;
    }
    if (!plain)
        folder = "Pictures/";
}

}  // namespace

int RunPublish(const std::vector<std::string>& arguments) {
    std::string file, server, name;
    // The first free argument is the file and the second the server; a third is a usage error.
    // --name may stand before, between or after them.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--name" && i + 1 < arguments.size())
            name = arguments[++i];
        else if (file.empty())
            file = arguments[i];
        else if (server.empty())
            server = arguments[i];
        else
            return kExitUsage;
    }
    // The address may leave out the catalogue if --name gives one; when both are present, --name
    // wins.
    const std::optional<SSharedAddress> address = ParseSharedAddress(server);
    if (file.empty() || !address || (name.empty() && address->catalogue.empty()))
        return kExitUsage;
    if (name.empty())
        name = address->catalogue;
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    const SCatalogueResult loaded = LoadForCommand(env, *doc, file, ui);
    // The file is loaded before the server is contacted, and one cut short is refused, as its
    // shared copy would lack the items that were not read.
    if (!loaded.ok || !loaded.isCatalogue || loaded.endedEarly)
        return kExitFailure;
    CPgSession session;
    if (!Connect(session, *address))
        return kExitFailure;
    std::string error;
    if (!PublishCatalogue(session, *doc, name, WithSlash(doc->PicturesFolderPath()), ui,
                          {env.app.Runtime().systemVersionText, env.app.Runtime().programFolder}, error)) {
        std::fprintf(stderr, "invenario-cli: %s was not published: %s\n", file.c_str(), error.c_str());
        return kExitFailure;
    }
    // The given address may name no catalogue, or another one than --name, so the printed address
    // is built with the name actually published.
    SSharedAddress published = *address;
    published.catalogue = name;
    std::printf("published %zu items as %s\n", doc->Items().size(), published.Display().c_str());
    return 0;
}

// With pictures set, the caller receives the picture bytes and nothing goes to the cache; with
// null, they are written to the user's cache and the document is pointed there. Failures are
// printed here, and the caller learns of them through the result.
SCatalogueResult LoadSharedForCommand(SEnvironment& env, CInvenarioDoc& doc, const std::string& text, CConsoleUi& ui,
                                      std::vector<std::pair<std::string, std::string>>* pictures) {
    SCatalogueResult result;
    SSharedAddress address;
    CPgSession session;
    // This function returns a result and no exit status, so the usage case needs its own message;
    // an unreachable server was already reported by Connect.
    if (const int opened = OpenShared(text, session, address); opened != 0) {
        if (opened == kExitUsage)
            std::fprintf(stderr, "invenario-cli: %s names no shared catalogue (...?catalogue=NAME)\n", text.c_str());
        return result;
    }
    SSharedCopy copy;
    std::string error;
    if (!FetchCatalogue(session, address.catalogue, copy, error)) {
        std::fprintf(stderr, "invenario-cli: %s\n", error.c_str());
        return result;
    }
    // The text is moved out of the copy, so only its other members, such as the pictures, may be
    // used after this.
    result = LoadCatalogueBytes(doc, std::move(copy.text), ui, env.platform.Today());
    if (!result.ok || !result.isCatalogue) {
        std::fprintf(stderr, "invenario-cli: the shared catalogue %s could not be read\n", address.Display().c_str());
        // Cleared for content that loads but is no catalogue, so a caller such as RunFetchCopy can
        // test ok alone.
        result.ok = false;
        return result;
    }
    // Returns before the folder is changed: the document still holds the one stated by the
    // database, which RunFetchCopy passes through KeepPicturesBeside.
    if (pictures) {
        *pictures = std::move(copy.pictures);
        return result;
    }
    // The pictures in the user's cache, where the catalogue's commands find them.
    const std::string folder = env.platform.CacheFolder() + "shared/" + FileNameOfAddress(address) + "/Pictures/";
    // Picture problems are only warnings from here on, as the catalogue itself is already loaded.
    std::string problem;
    if (!CreateFolders(folder, &problem))
        std::fprintf(stderr, "invenario-cli: warning: the pictures cannot be kept in %s: %s\n", folder.c_str(), problem.c_str());
    // A cached file with the same bytes is left alone; a missing, unreadable or different one is
    // written again, so the cache follows the shared catalogue.
    for (const auto& [name, bytes] : copy.pictures) {
        std::string held;
        if ((!ReadWholeFile(folder + name, held) || held != bytes) && !WriteFileAtomically(folder + name, bytes, &problem))
            std::fprintf(stderr, "invenario-cli: warning: %s%s: %s\n", folder.c_str(), name.c_str(), problem.c_str());
    }
    doc.Properties().picturesFolder = folder;
    return result;
}

int RunFetchCopy(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2)
        return kExitUsage;
    // Parsed here as well as in the loader, because a bad address must end in kExitUsage and the
    // loader's result cannot tell it from other failures.
    const std::optional<SSharedAddress> address = ParseSharedAddress(arguments[0]);
    const std::string& out = arguments[1];
    if (!address || address->catalogue.empty())
        return kExitUsage;
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    std::vector<std::pair<std::string, std::string>> pictures;
    if (!LoadSharedForCommand(env, *doc, arguments[0], ui, &pictures).ok)
        return kExitFailure;
    // Must come before the save, which writes the properties, and before the picture folder's path
    // is worked out below.
    KeepPicturesBeside(*doc);
    if (!SaveForCommand(env, *doc, out, ui))
        return kExitFailure;
    // The pictures beside the copy, in its pictures folder; a file already there stays.
    const std::string folder = WithSlash(doc->PicturesFolderPath());
    int stored = 0;
    for (const auto& [name, bytes] : pictures) {
        // symlink_status does not follow links, so even a link whose target is missing counts as
        // present and is skipped.
        if (std::filesystem::exists(std::filesystem::symlink_status(folder + name)))
            continue;
        // Made only when there is a picture to write, so a catalogue without pictures leaves no
        // empty folder.
        CreateFolders(folder);
        // Counts the pictures written in this run; skipped and failed ones are left out, and
        // neither changes the exit status.
        stored += WriteFileAtomically(folder + name, bytes) ? 1 : 0;
    }
    std::printf("wrote %zu items and %d pictures to %s\n", doc->Items().size(), stored, out.c_str());
    return 0;
}

namespace {

// Says what became of a lend or a return; its exit status.
int ReportLend(const SSharedLend& lend, const SSharedAddress& address, const std::string& reference) {
    // Each outcome but Failed returns from its own case; Failed leaves the switch for the message
    // after it, which carries the error text.
    switch (lend.outcome) {
        case SSharedLend::EOutcome::Lent:
            std::printf("lent \"%s\" to %s, due %s\n", lend.title.c_str(), lend.borrower.c_str(),
                        lend.dueDate.Format("%Y/%m/%d").c_str());
            return 0;
        case SSharedLend::EOutcome::Returned:
            std::printf("returned \"%s\" from %s\n", lend.title.c_str(), lend.borrower.c_str());
            return 0;
        case SSharedLend::EOutcome::AlreadyLent:
            std::fprintf(stderr, "invenario-cli: \"%s\" is already lent to %s\n", lend.title.c_str(), lend.borrower.c_str());
            return kExitFailure;
        case SSharedLend::EOutcome::OverLimit:
            std::fprintf(stderr, "invenario-cli: %s has as many items as the catalogue's lend rules allow\n",
                         lend.borrower.c_str());
            return kExitFailure;
        case SSharedLend::EOutcome::NotLent:
            std::fprintf(stderr, "invenario-cli: \"%s\" is not lent\n", lend.title.c_str());
            return kExitFailure;
        case SSharedLend::EOutcome::NoSuchItem:
            std::fprintf(stderr, "invenario-cli: %s has no item with the reference %s\n", address.Display().c_str(),
                         reference.c_str());
            return kExitFailure;
        case SSharedLend::EOutcome::Failed:
            break;
    }
    std::fprintf(stderr, "invenario-cli: nothing was changed: %s\n", lend.error.c_str());
    return kExitFailure;
}

}  // namespace

int RunLend(const std::vector<std::string>& arguments) {
    // A borrower made of blanks alone is turned down before any connection is opened.
    if (arguments.size() != 3 || TrimBlanks(arguments[2]).empty())  // a lend is to someone
        return kExitUsage;
    SSharedAddress address;
    CPgSession session;
    // OpenShared's result is already an exit status, so a usage error and an unreachable server
    // keep their separate codes.
    if (const int opened = OpenShared(arguments[0], session, address); opened != 0)
        return opened;
    SEnvironment env;
    return ReportLend(LendSharedItem(session, address.catalogue, arguments[1], arguments[2], env.app.Settings(),
                                     env.platform.Today()),
                      address, arguments[1]);
}

int RunReturn(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2)
        return kExitUsage;
    SSharedAddress address;
    CPgSession session;
    if (const int opened = OpenShared(arguments[0], session, address); opened != 0)
        return opened;
    SEnvironment env;
    // No borrower is given for a return; the one that is printed comes back in the result, as the
    // title does.
    return ReportLend(ReturnSharedItem(session, address.catalogue, arguments[1], env.app.Settings(), env.platform.Today()),
                      address, arguments[1]);
}

int RunLendLog(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1)
        return kExitUsage;
    SSharedAddress address;
    CPgSession session;
    if (const int opened = OpenShared(arguments[0], session, address); opened != 0)
        return opened;
    std::string error;
    const std::vector<std::string> lines = SharedLendLog(session, address.catalogue, error);
    // The error text is the only sign of failure: a log without lines prints nothing and still
    // returns 0.
    if (!error.empty()) {
        std::fprintf(stderr, "invenario-cli: %s\n", error.c_str());
        return kExitFailure;
    }
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return 0;
}
