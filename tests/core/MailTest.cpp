#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "settings/AppSettings.h"
#include "catalog/InvenarioDoc.h"
#include "lending/Borrowers.h"
#include "catalog/LendRules.h"
#include "links/Links.h"
#include "mail/AutoReminders.h"
#include "mail/MailCommands.h"
#include "mail/MailComposer.h"
#include "mail/MailSender.h"
#include "mail/MimeMessage.h"
#include "mail/ReviewRoute.h"
#include "LocalServers.h"
#include "ScriptedUi.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const CDateTime kToday(2026, 12, 16);

std::time_t FixedClock() {
    return 1800000000;
}

// A catalogue with a late loan (Ann, who has an address), a loan not yet due (Bob, without
// one), a reservation and an item that is not lent, with a picture and a link.
struct MailFixture : ::testing::Test {
    MailFixture() {
        fs::create_directories(folder.File("pics"));
        WriteBytes(folder.File("pics/atlas.jpg"), std::string("\xff\xd8picture\x00bytes", 15));
        settings.MailRemindFile = folder.File("remind.txt");
        settings.EventLogFile = folder.File("lend_eventlog.txt");
        settings.OpenEmailForEdit = 0;
        settings.SenderMail = "me@example.org";
        settings.WebSiteAddress = "https://collectors.org/";
        settings.NetConnectTimeout = 5;
        settings.NetStallTimeout = 2;
        WriteBytes(settings.MailRemindFile, "Dear &p, please return \"&t\" (due &d2, &ds days late).\n");
        doc.Properties().picturesFolder = folder.File("pics") + "/";
        Add("Casablanca", "Ann", CDateTime(2026, 12, 1), CDateTime(2026, 12, 10));
        Add("Dune", "Bob", CDateTime(2026, 12, 10), CDateTime(2026, 12, 20));
        Add("Faust", "Ann", CDateTime(2026, 12, 20), CDateTime(2026, 12, 30));
        Add("Atlas", "", CDateTime::Invalid(), CDateTime::Invalid()).SetText(kFieldPicture, "atlas.jpg");
        borrowers.SetPersons({SPerson{{"Ann", "ann@example.org", "", "", ""}}, SPerson{{"Bob", "", "", "", ""}}});
    }
    CInvenarioRecord& Add(const char* title, const char* borrower, CDateTime lent, CDateTime due) {
        CInvenarioRecord record(kToday);
        record.SetText(kFieldTitle, title);
        record.SetText(kFieldAuthor, "Curtiz");
        record.SetText(kFieldLendedTo, borrower);
        record.SetDateTime(kFieldLendedOn, lent);
        record.SetDateTime(kFieldReturnOn, due);
        RefreshLendState(record, kToday);  // as every grid does
        return doc.AddItem(std::move(record));
    }
    const CInvenarioRecord& Item(int i) const { return *doc.Items()[static_cast<std::size_t>(i)]; }
    SSmtpSettings Smtp(int port) const {
        SSmtpSettings smtp = SSmtpSettings::FromSettings(settings);
        smtp.server = "127.0.0.1";
        smtp.port = port;
        smtp.security = 0;  // the local test server speaks plain SMTP
        return smtp;
    }
    SMailContext Context(CMailSender& sender) {
        return {doc, settings, borrowers, folder.File("People.xml"), links, sender, ui, kToday, kToday};
    }
    std::vector<std::string> Received() const {
        std::vector<std::string> files;
        for (int n = 1; fs::exists(folder.File("inbox/" + std::to_string(n) + ".eml")); ++n)
            files.push_back(folder.File("inbox/" + std::to_string(n) + ".eml"));
        return files;
    }

    CTempFolder folder;
    CAppSettings settings;
    CInvenarioDoc doc{settings, "€", "Owner"};
    CBorrowers borrowers;
    CLinks links{folder.File("Website.ini")};
    CScriptedUi ui;
};

}  // namespace

TEST_F(MailFixture, TemplatesAndItemTextsAreFilledAsWritten) {
    // Templates: every line ends in CR LF; text that is not UTF-8 is windows-1252.
    WriteBytes(folder.File("t1.txt"), "one\ntwo");
    WriteBytes(folder.File("t2.txt"), "caf\xe9\r\n");
    EXPECT_EQ(ReadMailTemplate(folder.File("t1.txt")), std::optional<std::string>("one\r\ntwo\r\n"));
    EXPECT_EQ(ReadMailTemplate(folder.File("t2.txt")), std::optional<std::string>("café\r\n"));
    EXPECT_FALSE(ReadMailTemplate(folder.File("missing.txt")));

    // The variables, in their order; an item that is not lent has no dates.
    const std::string all = "&t|&p|&n|&d1|&d2|&ds|&dy|&r";
    EXPECT_EQ(FillReminderTemplate(doc, Item(0), all, kToday), "Casablanca|Ann|Owner|2026/12/01|2026/12/10|6|2026/12/16|overdue");
    EXPECT_EQ(FillReminderTemplate(doc, Item(1), all, kToday), "Dune|Bob|Owner|2026/12/10|2026/12/20|n/a|2026/12/16|ontime");
    EXPECT_EQ(FillReminderTemplate(doc, Item(3), "&p:&d1:&ds", kToday), ":n/a:n/a");
    // Values are put in once: a title holding a variable's text keeps it; HTML templates escape.
    CInvenarioRecord rock = Item(0);
    rock.SetText(kFieldTitle, "Rock&roll <live>");
    EXPECT_EQ(FillReminderTemplate(doc, rock, "&t / &r", kToday), "Rock&roll <live> / overdue");
    EXPECT_EQ(FillReminderTemplate(doc, rock, "<html>&t&nbsp;", kToday), "<html>Rock&amp;roll &lt;live&gt;Ownerbsp;");

    // Item texts: a line for each field from Title to Custom1, the picture and the links
    // attached, a link shared by two items attached once.
    links.Add("Curtiz", "/films/curtiz.pdf");
    std::vector<std::string> attachments;
    const std::string atlas = DescribeItemForMail(doc, Item(3), settings, links, attachments);
    const std::string dune = DescribeItemForMail(doc, Item(1), settings, links, attachments);
    EXPECT_EQ(atlas.rfind("Title: Atlas\n", 0), 0u);
    EXPECT_NE(atlas.find("\nAssociated link #1: /films/curtiz.pdf\n\n"), std::string::npos);
    EXPECT_EQ(std::count(dune.begin(), dune.end(), '\n'), 21 + 1 + 1 + 1);
    EXPECT_EQ(attachments, (std::vector<std::string>{folder.File("pics") + "/atlas.jpg", "/films/curtiz.pdf"}));
    // A picture name that leads out of the pictures folder attaches nothing.
    WriteBytes(folder.File("secret.txt"), "key");
    CInvenarioRecord stray = Item(3);
    stray.SetText(kFieldPicture, "../secret.txt");
    std::vector<std::string> none;
    settings.MailIncludeLinks = 0;
    DescribeItemForMail(doc, stray, settings, links, none);
    EXPECT_TRUE(none.empty());
    settings.MailIncludeLinks = 1;
    settings.MailIncludeLinks = 0;
    settings.MailIncludePictures = 0;
    attachments.clear();
    EXPECT_EQ(DescribeItemForMail(doc, Item(3), settings, links, attachments).find("Associated"), std::string::npos);
    EXPECT_TRUE(attachments.empty());

    // Typed addresses stop at the first empty piece and are not trimmed.
    EXPECT_EQ(SplitTypedAddresses("a@x.org; b@y.org;;c@z.org"), (std::vector<std::string>{"a@x.org", " b@y.org"}));
    EXPECT_TRUE(SplitTypedAddresses("").empty());
    for (const char* good : {"a@x.org", "first.last+tag@mail.example.co.uk", "o'neil@x.org"})
        EXPECT_TRUE(IsValidMailAddress(good)) << good;
    for (const char* bad : {"", "a@x", "@x.org", "a@", "a b@x.org", "a@x.org\r\nBcc: e@v.il", "<a@x.org>", "a@x.org,b@y.org",
                            "a@@x.org", "a@.org", "mailto:x@y.org?attach=file:///etc/passwd", "-ann@x.org", "a:b@x.org",
                            "a..b@x.org", ".a@x.org", "a@x_y.org"})
        EXPECT_FALSE(IsValidMailAddress(bad)) << bad;

    // The message of "Send by Mail...": one item's title as the subject, else the count; &n in
    // the whole body; no recipient means review.
    SMailSendChoice choice{"Hello from &n", "", {}, false};
    bool review = false;
    const std::optional<SMailMessage> one = ComposeItemsMail(doc, {&Item(3)}, choice, settings, links, review);
    ASSERT_TRUE(one);
    EXPECT_TRUE(review);
    EXPECT_EQ(one->subject, "Invenario: Atlas");
    EXPECT_EQ(one->body.rfind("Hello from Owner\nTitle: Atlas", 0), 0u);
    EXPECT_NE(one->body.find("This message is sent to you by Owner from INVENARIO software (https://collectors.org/)."),
              std::string::npos);
    // No web site set (or a placeholder): the program stands in its place, never a made-up address.
    for (const char* unset : {"", "https://invenario.example/"}) {
        settings.WebSiteAddress = unset;
        const std::optional<SMailMessage> plain = ComposeItemsMail(doc, {&Item(3)}, choice, settings, links, review);
        ASSERT_TRUE(plain);
        EXPECT_NE(plain->body.find("INVENARIO software (Invenario "), std::string::npos) << unset;
    }
    settings.WebSiteAddress = "https://collectors.org/";
    choice.typedRecipients = "a@x.org";
    const std::optional<SMailMessage> two = ComposeItemsMail(doc, {&Item(0), &Item(1)}, choice, settings, links, review);
    EXPECT_FALSE(review);
    EXPECT_EQ(two->subject, "Invenario: 2 items attached");
    EXPECT_FALSE(ComposeItemsMail(doc, {}, choice, settings, links, review));
}

TEST_F(MailFixture, MessageFilesAreWellFormedAndNoTextAddsAHeader) {
    SMailMessage message;
    message.senderName = "Invenario\r\nBcc: evil@example.org";
    message.sender = "me@example.org";
    message.recipients = {"ann@example.org", "x@example.org\r\nBcc: evil@example.org", "bob@example.org"};
    message.subject = "Été \"Casablanca\"\r\nBcc: evil@example.org";
    message.body = "Line one\nLine two: ünïcödé\n";
    message.attachments = {folder.File("pics/atlas.jpg"), folder.File("gone.jpg"), "http://not.a.file/"};
    std::vector<std::string> skipped;
    const std::string text = BuildMimeMessage(message, {FixedClock(), "1@example.org", true}, &skipped);
    EXPECT_EQ(skipped, (std::vector<std::string>{folder.File("gone.jpg"), "http://not.a.file/"}));
    WriteBytes(folder.File("m.eml"), text);

    const json summary = json::parse(MimeSummary(folder.File("m.eml")));
    EXPECT_TRUE(summary["defects"].empty()) << summary.dump();
    for (const auto& name : summary["header_names"]) EXPECT_NE(name, "Bcc");
    EXPECT_EQ(summary["to"], (json{"ann@example.org", "bob@example.org"}));
    EXPECT_EQ(summary["subject"], "Été \"Casablanca\"  Bcc: evil@example.org");
    EXPECT_EQ(summary["unsent"], "1");
    EXPECT_EQ(summary["body_type"], "text/plain");
    EXPECT_EQ(summary["body"], "Line one\r\nLine two: ünïcödé\r\n");  // text lines end in CR LF
    ASSERT_EQ(summary["attachments"].size(), 1u);
    EXPECT_EQ(summary["attachments"][0]["filename"], "atlas.jpg");
    EXPECT_EQ(summary["attachments"][0]["type"], "image/jpeg");
    EXPECT_EQ(summary["attachments"][0]["size"], 15);

    // A body with "<html>" goes as HTML, its line feeds as "<br>".
    message.body = "<html>a\nb</html>";
    message.attachments.clear();
    WriteBytes(folder.File("h.eml"), BuildMimeMessage(message, {FixedClock(), "", false}));
    const json html = json::parse(MimeSummary(folder.File("h.eml")));
    EXPECT_EQ(html["body_type"], "text/html");
    EXPECT_EQ(html["body"], "<html>a<br>b</html>");
}

TEST_F(MailFixture, ReviewHandsAPrivateMessageFileToTheMailProgram) {
    CMailSender sender(SSmtpSettings{}, ui, folder.File(""));
    sender.SetClock(FixedClock);
    SMailSendChoice choice{"Look:", "ann@example.org;not an address", {}, true};
    ASSERT_TRUE(SendItemsByMail(Context(sender), {&Item(3)}, choice));
    ASSERT_EQ(ui.opened.size(), 1u);
    EXPECT_EQ(ui.opened[0], sender.LastReviewFile());
    struct stat info {};
    ASSERT_EQ(stat(fs::path(ui.opened[0]).parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);  // the user's alone
    EXPECT_EQ(ui.messages.at(0).id, 60040);  // the address that is none was left out
    const json summary = json::parse(MimeSummary(ui.opened[0]));
    EXPECT_EQ(summary["to"], json{"ann@example.org"});
    EXPECT_EQ(summary["unsent"], "1");
    EXPECT_EQ(summary["attachments"][0]["filename"], "atlas.jpg");

    // No program takes it and no server is set: said, with the message file offered (its folder opens).
    ui.openFails = true;
    ui.opened.clear();
    ui.answers = {CUiPort::EAnswer::Ok, CUiPort::EAnswer::Yes};  // the left-out address, then the offer
    EXPECT_FALSE(SendItemsByMail(Context(sender), {&Item(3)}, choice));
    EXPECT_EQ(ui.messages.back().id, 60041);
    ASSERT_EQ(ui.opened.size(), 2u);  // the review's try, then the folder
    EXPECT_EQ(ui.opened[1], fs::path(ui.opened[0]).parent_path().string());
    EXPECT_NE(ui.messages.back().text.find(ui.opened[0]), std::string::npos);
    // Sending directly without a server.
    choice.review = false;
    choice.typedRecipients = "ann@example.org";
    EXPECT_FALSE(SendItemsByMail(Context(sender), {&Item(3)}, choice));
    EXPECT_EQ(ui.messages.back().id, 60038);
    // A sender that is no address never reaches a server's commands.
    settings.SenderMail = "me@example.org\r\nRCPT TO:<x@example.org>";
    CMailSender direct(Smtp(1), ui, folder.File(""));
    EXPECT_FALSE(SendItemsByMail(Context(direct), {&Item(3)}, choice));
    EXPECT_EQ(ui.messages.back().id, 60039);
    EXPECT_NE(direct.LastError().find("sender"), std::string::npos);
}

TEST_F(MailFixture, SmtpDeliversAndEveryServerFailureIsToldAndNotCounted) {
    fs::create_directories(folder.File("inbox"));
    {
        CTestSmtpServer server(folder.File("inbox"), {"--auth", "me:s3cret"});
        SSmtpSettings smtp = Smtp(server.Port());
        smtp.user = "me";
        smtp.password = "s3cret";
        CMailSender sender(smtp, ui, folder.File(""));
        SMailSendChoice choice{"Look:", "ann@example.org;bob@example.org", {"carl@example.org"}, false};
        ASSERT_TRUE(SendItemsByMail(Context(sender), {&Item(3), &Item(0)}, choice)) << sender.LastError();
        ASSERT_EQ(Received().size(), 1u);
        const json envelope = json::parse(ReadBytes(folder.File("inbox/1.json")));
        EXPECT_EQ(envelope["mail_from"], "me@example.org");
        EXPECT_EQ(envelope["rcpt_tos"], (json{"carl@example.org", "ann@example.org", "bob@example.org"}));
        const json summary = json::parse(MimeSummary(Received()[0]));
        EXPECT_EQ(summary["subject"], "Invenario: 2 items attached");
        EXPECT_EQ(summary["unsent"], "");
        ASSERT_EQ(summary["attachments"].size(), 1u);
        EXPECT_EQ(summary["attachments"][0]["size"], 15);
        EXPECT_NE(summary["body"].get<std::string>().find("Title: Casablanca"), std::string::npos);
    }
    struct SCase {
        const char* name;
        std::vector<std::string> options;
    } const cases[] = {{"login refused", {"--mode", "refuse-auth"}},
                       {"connection dropped", {"--mode", "drop"}},
                       {"server never answers", {"--mode", "silent"}}};
    for (const SCase& c : cases) {
        CTestSmtpServer server(folder.File("inbox"), c.options);
        SSmtpSettings smtp = Smtp(server.Port());
        smtp.user = "me";
        smtp.password = "s3cret";
        smtp.answerSeconds = 2;
        CMailSender sender(smtp, ui, folder.File(""));
        ui.messages.clear();
        const SMailSendChoice choice{"", "ann@example.org", {}, false};
        EXPECT_FALSE(SendItemsByMail(Context(sender), {&Item(3)}, choice)) << c.name;
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(ui.messages[0].id, 60039) << c.name;
        EXPECT_FALSE(sender.LastError().empty()) << c.name;
        EXPECT_EQ(ui.messages[0].text.find("s3cret"), std::string::npos) << c.name;  // never shown
    }
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(MailFixture, RemindersGoToLentItemsAndAskForAMissingAddressOnce) {
    fs::create_directories(folder.File("inbox"));
    CTestSmtpServer server(folder.File("inbox"));
    CMailSender sender(Smtp(server.Port()), ui, folder.File(""));
    // Every late item: Casablanca to Ann.
    EXPECT_EQ(SendLateItemsMailReminders(Context(sender)), 1);
    ASSERT_EQ(Received().size(), 1u);
    json summary = json::parse(MimeSummary(Received()[0]));
    EXPECT_EQ(summary["to"], json{"ann@example.org"});
    EXPECT_EQ(summary["subject"], "Invenario: late for return \"Casablanca\"");
    EXPECT_EQ(summary["body"].get<std::string>().rfind("Dear Ann, please return \"Casablanca\" (due 2026/12/10, 6 days late).\r\n", 0), 0u);

    // The selection: lent (Dune) and late items get one, a reservation (Faust) and an item that
    // is not lent none. Bob has no address: asked, kept for next time.
    SInputResult typed{"bob@example.org"};
    typed.check1 = true;  // keep it
    ui.inputs = {typed};
    EXPECT_EQ(SendLateMailReminders(Context(sender), {&Item(1), &Item(2), &Item(3)}), 1);
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].mode, SInputRequest::EmailAddress);
    EXPECT_EQ(ui.requests[0].name, "Bob");
    EXPECT_FALSE(ui.requests[0].check2);  // review starts as OpenEmailForEdit says
    EXPECT_EQ(borrowers.GetField(2, 1), "bob@example.org");
    CBorrowers saved;
    saved.Load(folder.File("People.xml"));
    EXPECT_EQ(saved.GetField(2, saved.Find("Bob")), "bob@example.org");
    EXPECT_EQ(SendLateMailReminders(Context(sender), {&Item(1)}), 1);
    EXPECT_EQ(ui.requests.size(), 1u);  // not asked again
    EXPECT_EQ(Received().size(), 3u);

    // No template: 611 and nothing sent. No lent item at all: 332.
    fs::remove(settings.MailRemindFile);
    EXPECT_EQ(SendLateItemsMailReminders(Context(sender)), 0);
    EXPECT_EQ(ui.messages.back().id, 611);
    for (const auto& item : doc.Items()) item->SetText(kFieldLendedTo, "");
    EXPECT_EQ(SendLateItemsMailReminders(Context(sender)), 0);
    EXPECT_EQ(ui.messages.back().id, 332);
    EXPECT_EQ(Received().size(), 3u);
}

TEST_F(MailFixture, AutomaticRemindersGoOutOncePerLoan) {
    fs::create_directories(folder.File("inbox"));
    CTestSmtpServer server(folder.File("inbox"));
    const std::string log = folder.File("Reminders.ini");
    auto run = [&](const CDateTime& today, bool dry, int port = 0) {
        return SendAutomaticReminders(doc, "/home/me/films.invx", settings, borrowers, log,
                                      Smtp(port ? port : server.Port()), today, dry, ui);
    };
    // A dry run says what it would do and does nothing.
    SAutoReminderReport report = run(kToday, true);
    EXPECT_EQ(report.late, 1);
    EXPECT_EQ(report.lines, std::vector<std::string>{"would remind: \"Casablanca\" to ann@example.org"});
    EXPECT_TRUE(Received().empty());
    EXPECT_FALSE(fs::exists(log));

    // A server that drops the connection: a problem to tell, and the loan is tried again later.
    {
        CTestSmtpServer dropping(folder.File("inbox"), {"--mode", "drop"});
        report = run(kToday, false, dropping.Port());
        EXPECT_EQ(report.failed, 1);
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].rfind("failed: \"Casablanca\" to ann@example.org: ", 0), 0u);
    }
    report = run(kToday, false);
    EXPECT_EQ(report.sent, 1);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(Received().size(), 1u);
    // The next day Dune is late too, but Bob has no address; Casablanca was reminded already.
    report = run(kToday.AddDays(5), false);
    EXPECT_EQ(report.late, 2);
    EXPECT_EQ(report.sent, 0);
    EXPECT_EQ(report.alreadySent, 1);
    EXPECT_EQ(report.withoutAddress, 1);
    report = run(kToday.AddDays(6), false);
    EXPECT_EQ(report.sent, 0);
    EXPECT_EQ(Received().size(), 1u);
    // Returned and lent again: a new loan, reminded when it is late.
    CInvenarioRecord& casablanca = *doc.Items()[0];
    casablanca.SetDateTime(kFieldLendedOn, CDateTime(2026, 12, 12));
    casablanca.SetDateTime(kFieldReturnOn, CDateTime(2026, 12, 14));
    report = run(kToday, false);
    EXPECT_EQ(report.sent, 1);
    EXPECT_EQ(report.reminded, std::vector<std::string>{"Ann: Casablanca"});
    EXPECT_EQ(Received().size(), 2u);
    EXPECT_TRUE(ui.messages.empty());  // never a question or a box: the reports say it all
    // Each reminder sent has its line in the lend log.
    const std::string lendLog = ReadBytes(settings.EventLogFile);
    EXPECT_NE(lendLog.find("\"Casablanca\" lent to Ann on 2026/12/12, due on 2026/12/14: late reminder sent on 2026/12/16\r\n"),
              std::string::npos)
        << lendLog;

    // A title with a line feed is remembered like any other.
    casablanca.SetText(kFieldTitle, "Casa\nblanca");
    EXPECT_EQ(run(kToday, false).sent, 1);
    EXPECT_EQ(run(kToday, false).alreadySent, 1);
    // Another run holding the lock: this one waits for the next time.
    {
        const int fd = ::open((log + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        casablanca.SetText(kFieldTitle, "Casablanca (2)");
        report = run(kToday, false);
        EXPECT_EQ(report.sent, 0);
        EXPECT_EQ(report.problems.size(), 1u);
        ::close(fd);
    }
    // A log that exists but cannot be read stops the run: nothing is sent twice, nothing lost.
    fs::resize_file(log, (std::size_t{64} << 20) + 1);
    report = run(kToday, false);
    EXPECT_EQ(report.sent, 0);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("could not be read"), std::string::npos);
    EXPECT_EQ(fs::file_size(log), (std::size_t{64} << 20) + 1);
    EXPECT_EQ(Received().size(), 3u);
}

// A review no mail program can show goes straight to the server when one is set, and the user is
// told; a sender left at the settings' placeholder is asked for once and kept.
TEST_F(MailFixture, AReviewNoProgramShowsIsSentDirectlyFromTheUsersAddress) {
    fs::create_directories(folder.File("inbox"));
    CTestSmtpServer server(folder.File("inbox"));
    settings.SenderMail = "no-reply@invenario.invalid";
    CMailSender sender(Smtp(server.Port()), ui, folder.File(""));
    ui.openFails = true;  // as xdg-email ending with "no method available"
    const SMailSendChoice choice{"Look:", "ann@example.org", {}, true};
    // Without a setting to keep the answer in, the placeholder is refused before the server.
    EXPECT_FALSE(SendItemsByMail(Context(sender), {&Item(3)}, choice));
    EXPECT_EQ(ui.messages.back().id, 60039);
    EXPECT_TRUE(Received().empty());

    sender.KeepSenderIn(&settings.SenderMail);
    ui.inputs = {SInputResult{"collector@example.org"}};
    ui.messages.clear();
    EXPECT_TRUE(SendItemsByMail(Context(sender), {&Item(3)}, choice));
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(json::parse(ReadBytes(folder.File("inbox/1.json")))["mail_from"], "collector@example.org");
    EXPECT_EQ(settings.SenderMail, "collector@example.org");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].id, 60065);  // sent directly, and said so
    EXPECT_NE(ui.messages[0].text.find("ann@example.org"), std::string::npos);
    EXPECT_FALSE(IsUsableSender("no-reply@Invenario.INVALID"));
    EXPECT_TRUE(IsUsableSender("me@example.org"));
}

// The route of a review: a message with files goes as a whole message file where a program
// opens those, else through xdg-email, saying to attach by hand where its program takes none.
TEST(MailReview, TheRouteKeepsTheAttachments) {
    SMailMessage plain;
    plain.body = "Hello";
    SMailMessage html = plain;
    html.body = "<html>Hello</html>";
    const SMailDesktop full{true, "thunderbird.desktop", "thunderbird.desktop"};
    const SMailDesktop mailtoOnly{true, "", "org.gnome.Geary.desktop"};
    const SMailDesktop knownMailto{true, "", "mozilla-thunderbird.desktop"};
    const SMailDesktop filesOnly{false, "org.kde.kmail2.desktop", ""};
    const SMailDesktop nothing{false, "", ""};
    struct SCase {
        const SMailMessage& message;
        bool attachments;
        const SMailDesktop& desktop;
        EReviewRoute route;
    } const cases[] = {
        {plain, false, full, EReviewRoute::XdgEmail},
        {plain, true, full, EReviewRoute::MessageFile},
        {plain, true, mailtoOnly, EReviewRoute::XdgEmailAttachByHand},
        {plain, true, knownMailto, EReviewRoute::XdgEmail},
        {plain, false, filesOnly, EReviewRoute::MessageFile},
        {html, false, full, EReviewRoute::MessageFile},
        {html, false, mailtoOnly, EReviewRoute::None},
        {plain, true, nothing, EReviewRoute::None},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ChooseReviewRoute(cases[i].message, cases[i].attachments, cases[i].desktop), cases[i].route) << i;
}
