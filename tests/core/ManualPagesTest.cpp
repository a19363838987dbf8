// The user manual behind F1: every dialog's section exists in the built page, every dialog named
// is a dialog of the window, and the page is found beside an installed program wherever its
// prefix was moved, and in a build tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "TestSupport.h"
#include "app/ManualPages.h"

namespace fs = std::filesystem;

TEST(ManualPages, EveryDialogsSectionIsInTheBuiltManual) {
    const std::string page = ReadBytes(INVENARIO_BUILD_DIR "/manual/index.html");
    ASSERT_FALSE(page.empty()) << "the manual is built with the program";
    // The object names the window's dialogs are given.
    std::set<std::string> dialogs;
    const std::regex named(R"re(setObjectName\(QStringLiteral\("([A-Za-z]+)"\)\))re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(INVENARIO_SOURCE_DIR) / "src/gui")) {
        if (entry.path().extension() != ".cpp")
            continue;
        const std::string source = ReadBytes(entry.path().string());
        for (std::sregex_iterator match(source.begin(), source.end(), named), end; match != end; ++match)
            dialogs.insert((*match)[1].str());
    }
    for (const auto& [dialog, section] : ManualSections()) {
        EXPECT_NE(page.find("id=\"" + std::string(section) + "\""), std::string::npos) << section << " of " << dialog;
        // The page that leads there, which F1 opens (openers drop a file address's "#section").
        EXPECT_NE(ReadBytes(INVENARIO_BUILD_DIR "/manual/at/" + std::string(section) + ".html").find("index.html#" + std::string(section)),
                  std::string::npos) << section;
        EXPECT_TRUE(dialogs.count(std::string(dialog))) << dialog << " is no dialog's name";
    }
    EXPECT_EQ(ManualSectionOf("VersionsSheet"), "versions");
    EXPECT_EQ(ManualSectionOf("NoSuchDialog"), "");  // the top of the manual
}

TEST(ManualPages, TheManualIsFoundBesideTheProgram) {
    CTempFolder folder;
    // An installed tree, moved to a prefix of its own.
    fs::create_directories(folder.File("opt/inv/bin"));
    fs::create_directories(folder.File("opt/inv/share/doc/invenario/manual"));
    WriteBytes(folder.File("opt/inv/share/doc/invenario/manual/index.html"), "<html/>");
    EXPECT_EQ(fs::weakly_canonical(FindManualPage(folder.File("opt/inv/bin") + "/")),
              fs::weakly_canonical(folder.File("opt/inv/share/doc/invenario/manual/index.html")));
    // A build tree.
    fs::create_directories(folder.File("build/src/app"));
    fs::create_directories(folder.File("build/manual"));
    WriteBytes(folder.File("build/manual/index.html"), "<html/>");
    EXPECT_EQ(fs::weakly_canonical(FindManualPage(folder.File("build/src/app"))),
              fs::weakly_canonical(folder.File("build/manual/index.html")));
    EXPECT_EQ(FindManualPage(folder.File("nowhere")), "");
    // Its address: the path encoded, the section after "#".
    EXPECT_EQ(ManualAddress("/opt/my apps/manual/index.html", "lending"), "file:///opt/my%20apps/manual/index.html#lending");
    fs::create_directories(folder.File("build/manual/at"));
    WriteBytes(folder.File("build/manual/at/lending.html"), "<html/>");
    EXPECT_EQ(ManualAddress(folder.File("build/manual/index.html"), "lending"),
              "file://" + folder.File("build/manual/at/lending.html"));
    EXPECT_EQ(ManualAddress("/usr/share/doc/invenario/manual/index.html", ""), "file:///usr/share/doc/invenario/manual/index.html");
}
