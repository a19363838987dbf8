#include <gtest/gtest.h>

#include "LocalServers.h"
#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "base/StringTable.h"
#include "net/UpdateCheck.h"
#include "text/TextHelpers.h"

namespace {

const std::string kSite = "https://maker.example/";

std::string Piece(int n) {
    return GetField(LoadString(147), n);
}

std::string UpdateFile(const std::string& type, const std::string& version, const std::string& id = "msg72") {
    return "<?xml version=\"1.0\"?>\n<INVENARIO><MsgType>" + type + "</MsgType><MsgID>" + id +
           "</MsgID><Download>https://maker.example/get</Download><Title>Release " + version +
           "</Title><Message>What is new</Message><Version>" + version + "</Version></INVENARIO>\n";
}

}  // namespace

TEST(UpdateCheck, ReleasesCompareByTheirNumbers) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"7.1.0", "7.1.0", 0}, {"7.1.0", "7.10.0", -1}, {"7.9", "7.10", -1}, {"7.1", "7.1.0", -1},
        {"7.1.0b", "7.1.0B", 0}, {"", "7.1", -1},    {"8", "7.99.99", 1},
    };
    for (const auto& [a, b, order] : cases) {
        SCOPED_TRACE(std::string(a) + " / " + b);
        EXPECT_EQ(CompareReleases(a, b) > 0 ? 1 : CompareReleases(a, b) < 0 ? -1 : 0, order);
        EXPECT_EQ(CompareReleases(b, a) > 0 ? 1 : CompareReleases(b, a) < 0 ? -1 : 0, -order);
    }
}

TEST(UpdateCheck, TheDialogFollowsTheAnswer) {
    // A newer release announced as an update: its own title and text, the box, its download.
    SUpdateDialog d = DecideUpdateDialog(ParseUpdateInfo(UpdateFile("update", "7.2.0")), "7.1.0", false, false, kSite);
    ASSERT_TRUE(d.show);
    const std::string newer = FormatText(LoadString(148), {"7.2.0"});
    EXPECT_EQ(d.dialog.title, Piece(1));
    EXPECT_EQ(d.dialog.icon, CUiPort::EIcon::Warning);
    EXPECT_EQ(d.dialog.mainText, "Release 7.2.0\n" + newer);
    EXPECT_EQ(d.dialog.content, "What is new");
    EXPECT_EQ(d.dialog.checkBoxText, Piece(4));
    EXPECT_EQ(d.dialog.footer, Piece(6));  // the newer release is said once, under the title
    EXPECT_EQ(d.link, "https://maker.example/get");
    EXPECT_EQ(d.msgId, "msg72");
    ASSERT_EQ(d.dialog.buttons.size(), 1u);
    EXPECT_EQ(d.dialog.buttons[0], std::make_pair(kWebSiteButton, Piece(3)));

    // Spaces around the values do not count; a link that is no web address is not opened.
    std::string spaced = UpdateFile("UPDATE", "\n  7.2.0 \n");
    spaced.replace(spaced.find("https://maker.example/get"), 25, "file:///etc/passwd");
    d = DecideUpdateDialog(ParseUpdateInfo(spaced), "7.1.0", true, false, kSite);
    EXPECT_TRUE(d.dialog.mainText.ends_with("\n" + newer));
    EXPECT_EQ(d.link, kSite);

    // The same message silenced before: the plain newer-release dialog with the maker's page.
    d = DecideUpdateDialog(ParseUpdateInfo(UpdateFile("UPDATE", "7.2.0")), "7.1.0", true, true, kSite);
    EXPECT_TRUE(d.dialog.checkBoxText.empty());
    EXPECT_EQ(d.dialog.mainText, Piece(1));
    EXPECT_EQ(d.dialog.content, newer);  // once
    EXPECT_EQ(d.dialog.footer, Piece(6));
    EXPECT_EQ(d.link, kSite);

    // Up to date: silence at start, the up-to-date footer when asked.
    EXPECT_FALSE(DecideUpdateDialog(ParseUpdateInfo(UpdateFile("INFO", "7.1.0")), "7.1.0", false, false, kSite).show);
    d = DecideUpdateDialog(ParseUpdateInfo(UpdateFile("info", "7.0.9")), "7.1.0", true, false, kSite);
    ASSERT_TRUE(d.show);
    EXPECT_EQ(d.dialog.icon, CUiPort::EIcon::Information);
    EXPECT_EQ(d.dialog.mainText, "Release 7.0.9");
    EXPECT_EQ(d.dialog.footer, LoadString(146) + "\n" + Piece(6));

    // A file without Title or Version: silence at start, the error dialog when asked.
    for (const std::string& text : {std::string("<INVENARIO><Title>x</Title></INVENARIO>"), std::string(""),
                                    std::string("\x89PNG garbage <<<"), std::string("<a><b>")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecideUpdateDialog(ParseUpdateInfo(text), "7.1.0", false, false, kSite).show);
        d = DecideUpdateDialog(ParseUpdateInfo(text), "7.1.0", true, false, kSite);
        ASSERT_TRUE(d.show);
        EXPECT_EQ(d.dialog.mainText, Piece(2));
        EXPECT_EQ(d.dialog.content, LoadString(145) + kSite);
        EXPECT_EQ(d.dialog.icon, CUiPort::EIcon::Error);
        EXPECT_EQ(d.dialog.width, 600);
        EXPECT_TRUE(d.dialog.checkBoxText.empty());
    }
}

class UpdateCheckRun : public ::testing::Test {
protected:
    UpdateCheckRun() {
        ClearProxyEnvironment();
        settings.WebSiteAddress = kSite;
        store.WriteString("Settings", "updatedrelease", "7.1.0");
    }
    void Run(bool testMode, bool userStarted) {
        RunUpdateCheck(ui, settings, store, folder.File(""), testMode, userStarted);
    }
    CTempFolder folder;
    CAppSettings settings;
    CSettingsStore store{folder.File("Invenario.ini")};
    CScriptedUi ui;
};

TEST_F(UpdateCheckRun, TestModeReadsTheFileBesideTheProgramAndRemembersTheBox) {
    WriteBytes(folder.File(LoadString(149)), UpdateFile("UPDATE", "7.2.0"));
    ui.taskAnswer = {kWebSiteButton, true};
    Run(true, false);
    ASSERT_EQ(ui.tasks.size(), 1u);
    EXPECT_EQ(store.GetInt("Updates", "msg72", 0), 1);
    EXPECT_EQ(ui.opened, std::vector<std::string>{"https://maker.example/get"});
    Run(true, true);  // silenced: the plain dialog, no box
    ASSERT_EQ(ui.tasks.size(), 2u);
    EXPECT_TRUE(ui.tasks[1].checkBoxText.empty());

    std::filesystem::remove(folder.File(LoadString(149)));
    Run(true, false);  // no file: the failure is told even at start
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 145);
    EXPECT_EQ(ui.messages[0].text, LoadString(145) + kSite);

    WriteBytes(folder.File(LoadString(149)), std::string(2 << 20, '<'));  // huge: refused as unreadable
    Run(true, true);
    EXPECT_EQ(ui.messages.back().id, 145);
}

TEST_F(UpdateCheckRun, WithoutAnAddressOnlyTheUserHearsOfIt) {
    settings.UpdateAddress.clear();
    Run(false, false);
    EXPECT_TRUE(ui.messages.empty());
    Run(false, true);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 60024);
    EXPECT_TRUE(ui.tasks.empty());
}

TEST_F(UpdateCheckRun, TheFileComesOverHttp) {
    WriteBytes(folder.File(LoadString(149)), UpdateFile("INFO", "7.3"));
    CTestHttpServer server({"--root", folder.File("")});
    settings.UpdateAddress = server.Url("/file");  // the final slash is added
    Run(false, false);
    ASSERT_EQ(ui.tasks.size(), 1u);
    EXPECT_EQ(ui.tasks[0].mainText, "Release 7.3\n" + FormatText(LoadString(148), {"7.3"}));

    settings.UpdateAddress = server.Url("/status/404/");  // an error page is no answer
    Run(false, true);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 145);

    // Cancelled by the user: nothing more to say.
    struct CCancellingUi : CScriptedUi {
        bool TransferStatus(const std::string&) override { return false; }
    } cancelling;
    settings.UpdateAddress = server.Url("/trickle/");
    RunUpdateCheck(cancelling, settings, store, folder.File(""), false, true);
    EXPECT_TRUE(cancelling.messages.empty());
    EXPECT_TRUE(cancelling.tasks.empty());
}

// A proxy that refuses the login is named as the cause, not the Internet settings at large.
TEST_F(UpdateCheckRun, AProxyThatRefusesTheLoginIsSaidToDoSo) {
    CTestHttpServer server;
    settings.UpdateAddress = server.Url("/status/407");  // the reply a refusing proxy gives
    Run(false, true);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 60062);
    EXPECT_NE(ui.messages[0].text.find("refused the login (407"), std::string::npos);
}
