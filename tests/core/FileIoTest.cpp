/*
 * Exercises whole-file reading and atomic writing on real files, FIFOs, devices and symbolic
 * links, mostly inside a temporary folder. Each test prepares the folder, makes the call and then
 * looks at both the reported error and what is left on disk. One test ends a child process in the
 * middle of a save. The calls used are POSIX ones.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"
#include "files/FileIo.h"

namespace fs = std::filesystem;

namespace {

// Directory iteration has no defined order, so the names are sorted to be comparable with a fixed
// list.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(FileIo, ReadersTakeRegularFilesAloneAndWithinTheirBound) {
    CTempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0600), 0);
    WriteBytes(folder.File("big"), std::string(1000, 'x'));
    // Each case pairs a path and a size limit with the expected error: a system errno value or one
    // of the reader's own codes.
    struct Case {
        std::string path;
        std::size_t bound;
        int error;
    } cases[] = {
        {folder.File("fifo"), kMaxReadBytes, kNotRegularFile},  // would block for ever
        {"/dev/zero", kMaxReadBytes, kNotRegularFile},          // would fill the memory
        {folder.File(""), kMaxReadBytes, EISDIR},
        {folder.File("big"), 999, kFileTooLarge},
        {folder.File("missing"), kMaxReadBytes, ENOENT},
    };
    for (const Case& c : cases) {
        // Starting with old content shows that a failed read empties the buffer instead of leaving
        // earlier bytes in it.
        std::string bytes = "old";
        int error = 0;
        EXPECT_FALSE(ReadWholeFile(c.path, bytes, &error, 1, c.bound)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_TRUE(bytes.empty());
    }
    std::string bytes;
    // The limit is inclusive: 1000 bytes pass with a limit of 1000 and fail above with 999. The
    // error pointer may be null.
    EXPECT_TRUE(ReadWholeFile(folder.File("big"), bytes, nullptr, 1, 1000));
    EXPECT_EQ(bytes.size(), 1000u);
    EXPECT_EQ(FileErrorMessage(kNotRegularFile), "not a regular file");
}

TEST(FileIo, WritesRefuseSpecialFilesAndFollowOrReplaceLinksAsAsked) {
    CTempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder.File("fifo"), "x", &error));
    EXPECT_EQ(error, "not a regular file");
    // lstat looks at the entry itself. A save that renamed a new file over the FIFO would show up
    // here as a regular file.
    struct stat st {};
    ASSERT_EQ(lstat(folder.File("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // still the FIFO
    EXPECT_FALSE(WriteFileAtomically("/dev/null", "x", &error));

    // A dangling link: the file it names is written, the link stays.
    fs::create_symlink("named.invx", folder.File("link.invx"));
    ASSERT_TRUE(WriteFileAtomically(folder.File("link.invx"), "catalogue", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.File("link.invx")));
    EXPECT_EQ(ReadBytes(folder.File("named.invx")), "catalogue");

    // A link whose ".." follows a linked folder: the kernel's reading, not the text's.
    fs::create_directories(folder.File("real/docs"));
    fs::create_directories(folder.File("real/shared"));
    fs::create_directory_symlink("real/docs", folder.File("docs"));
    // Opened as docs/cat.invx, the link starts from real/docs, so ".." is real and the target is
    // real/shared/cat.invx. Shortening the text "docs/../shared" would give a folder shared beside
    // docs, which does not exist.
    fs::create_symlink("../shared/cat.invx", folder.File("real/docs/cat.invx"));
    ASSERT_TRUE(WriteFileAtomically(folder.File("docs/cat.invx"), "through", &error)) << error;
    EXPECT_EQ(ReadBytes(folder.File("real/shared/cat.invx")), "through");
    EXPECT_TRUE(fs::is_symlink(folder.File("real/docs/cat.invx")));

    // Replacing: the link goes, what it named is not touched.
    fs::create_directory(folder.File("outside"));
    WriteBytes(folder.File("outside/important.txt"), "keep me");
    fs::create_symlink("../outside/important.txt", folder.File("cover.jpg"));
    ASSERT_TRUE(WriteFileAtomically(folder.File("cover.jpg"), "picture", &error, EFileAccess::KeepMode,
                                    ELinkAtTarget::Replace));
    EXPECT_FALSE(fs::is_symlink(folder.File("cover.jpg")));
    EXPECT_EQ(ReadBytes(folder.File("cover.jpg")), "picture");
    EXPECT_EQ(ReadBytes(folder.File("outside/important.txt")), "keep me");
}

TEST(FileIo, AKilledSaveLeavesNoTemporaryFileAndOldOnesGoAtTheNextSave) {
    CTempFolder folder;
    const std::string path = folder.File("doc.invx");
    WriteBytes(path, "old");
    // The save runs in a child process so that it can end abruptly while the test goes on and
    // inspects the folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFileAtomically(path, [](const WriteChunk& write) {
            write(std::string(1 << 20, 'n'));
            // _exit runs no destructors or exit handlers, so no cleanup code can hide a leftover
            // file.
            _exit(0);  // killed half-way
            return true;
        });
        // Reached only if the save returns; the child must not go on into the rest of the test
        // run.
        _exit(1);
    }
    int status = 0;
    // The child must have ended before the folder is examined.
    waitpid(child, &status, 0);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Names(folder.File("")), std::vector<std::string>{"doc.invx"});

    // What older saves left behind goes at the next save of the same file (not others' files).
    WriteBytes(folder.File("doc.invx.tmp999999999_0"), "stale");
    WriteBytes(folder.File("other.invx.tmp999999999_0"), "someone else's");
    // This one carries the id of the running test process, so it counts as a save in progress and
    // must stay.
    WriteBytes(folder.File(std::string("doc.invx.tmp") + std::to_string(getpid()) + "_7"), "running");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(Names(folder.File("")),
              (std::vector<std::string>{"doc.invx", "doc.invx.tmp" + std::to_string(getpid()) + "_7",
                                        "other.invx.tmp999999999_0"}));
}
