#include <algorithm>
#include <gtest/gtest.h>

#include "LocalServers.h"
#include "ScriptedUi.h"
#include "TestSupport.h"
#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "net/WebGrab.h"

namespace {

// Quick bounds, so that the stall and size cases end in seconds.
STransferLimits TestLimits() {
    STransferLimits limits;
    limits.connectSeconds = 5;
    limits.stallSeconds = 2;
    limits.maxBytes = std::size_t{4} << 20;
    return limits;
}

// A status window that records what it is told and cancels after a number of calls.
struct CStatusWindow : CScriptedUi {
    std::vector<std::string> statuses;
    int cancelAfter = -1;
    bool ended = false;
    bool TransferStatus(const std::string& status) override {
        statuses.push_back(status);
        return cancelAfter < 0 || static_cast<int>(statuses.size()) < cancelAfter;
    }
    void TransferEnded() override { ended = true; }
};

struct STransferCase {
    const char* path;
    bool ok;
    long status;
    long long bytes;       // -1: not checked
    const char* error;     // a piece of the error text, "" when ok
};

}  // namespace

class WebGrab : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ClearProxyEnvironment();
        server = new CTestHttpServer();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static CTestHttpServer* server;
    CTempFolder folder;
};
CTestHttpServer* WebGrab::server = nullptr;

TEST_F(WebGrab, TransfersEndAsTheServerAndTheLimitsSay) {
    ASSERT_GT(server->Port(), 0);
    const std::string tooLarge = FormatText(LoadString(60023), {"4"});
    const STransferCase cases[] = {
        {"/ok", true, 200, 27, ""},
        {"/bytes/300000", true, 200, 300000, ""},  // many pieces, whole
        {"/redirect/3", true, 200, 27, ""},
        {"/status/404", true, 404, 0, ""},          // a whole reply: its status says the rest
        {"/status/500", true, 500, 0, ""},
        {"/loop", false, 302, -1, "redirects"},
        {"/cut", false, 200, -1, "990 bytes remaining"},
        {"/bytes/8000000", false, 200, 0, tooLarge.c_str()},        // the length says too much
        {"/stream/1073741824", false, 200, -1, tooLarge.c_str()},  // 1 GB without a length
        {"/endless", false, 200, -1, tooLarge.c_str()},
        {"/trickle", false, 200, -1, "too slow"},
        {"/silent", false, 200, -1, "too slow"},
    };
    for (const STransferCase& c : cases) {
        SCOPED_TRACE(c.path);
        CWebGrab grab;
        grab.SetLimits(TestLimits());
        std::string page;
        EXPECT_EQ(grab.GetPage(page, server->Url(c.path), "", false, "Invenario 7.1"), c.ok);
        EXPECT_EQ(grab.StatusCode(), c.status);
        if (c.bytes >= 0) {
            EXPECT_EQ(static_cast<long long>(page.size()), c.bytes);
        }
        EXPECT_LE(grab.BytesReceived(), TestLimits().maxBytes);  // memory stays bounded
        EXPECT_NE(grab.LastError().find(c.error), std::string::npos) << grab.LastError();
        EXPECT_LE(grab.LastError().size(), 255u);
        if (!c.ok) {
            EXPECT_TRUE(page.empty());
        }
    }
}

// A reply that keeps coming, too slowly to end but never slowly enough to stall, ends at the
// overall time limit; a refused reply never replaces the file it was to be saved to.
TEST_F(WebGrab, OverallTimeLimitAndRefusedRepliesKeepTheFile) {
    STransferLimits limits = TestLimits();
    limits.totalSeconds = 2;
    CWebGrab grab;
    grab.SetLimits(limits);
    std::string page;
    EXPECT_FALSE(grab.GetPage(page, server->Url("/drip"), "", false, "x"));
    EXPECT_TRUE(grab.TimedOut());
    EXPECT_EQ(grab.LastError(), FormatText(LoadString(60050), {"2"}));

    const std::string kept = folder.File("kept.txt");
    WriteBytes(kept, "the user's file");
    for (const char* refused : {"/status/404", "/status/500"}) {
        EXPECT_TRUE(grab.GetPage(page, server->Url(refused), kept, true, "x")) << refused;  // a whole reply
        EXPECT_EQ(ReadBytes(kept), "the user's file") << refused;
    }
    ASSERT_TRUE(grab.GetPage(page, server->Url("/ok"), kept, true, "x"));
    EXPECT_NE(ReadBytes(kept), "the user's file");
}

TEST_F(WebGrab, ServersThatCannotBeReachedFailWithTheirReason) {
    CTempFolder certificates;
    ASSERT_TRUE(MakeSelfSignedCertificate(certificates));
    CTestHttpServer tls({"--tls", certificates.File("cert.pem"), certificates.File("key.pem")});
    const std::pair<std::string, const char*> cases[] = {
        {"http://127.0.0.1:" + std::to_string(FreePort()) + "/ok", "onnect"},
        {"http://nothing.invalid/ok", "esolv"},  // "Could not resolve ..." or "Resolving timed out ..."
        {tls.Url("/ok", "https"), "certificate"},  // self-signed: refused
        {"ftp://127.0.0.1/file", "ftp"},           // only HTTP and HTTPS
    };
    for (const auto& [url, error] : cases) {
        SCOPED_TRACE(url);
        CWebGrab grab;
        grab.SetLimits(TestLimits());
        std::string page;
        EXPECT_FALSE(grab.GetPage(page, url, "", false, "Invenario 7.1"));
        EXPECT_NE(grab.LastError().find(error), std::string::npos) << grab.LastError();
    }
}

TEST_F(WebGrab, AgentSaveFileStatusWindowAndCancel) {
    CWebGrab grab;
    grab.SetLimits(TestLimits());
    CAppSettings settings;
    std::string page;
    const std::string saved = folder.File("agent.txt");
    CStatusWindow window;
    ASSERT_TRUE(grab.GetPage(page, server->Url("/agent"), saved, true, GetUserAgent(settings), &window));
    EXPECT_EQ(page, saved);  // file only: the text names the file
    EXPECT_EQ(ReadBytes(saved), "Invenario 7.1");
    EXPECT_TRUE(window.ended);
    // Every step the transfer went through, in order, even when the reply came within one poll.
    std::vector<std::string> steps;
    for (const std::string& status : window.statuses)
        if (steps.empty() || steps.back() != status)
            steps.push_back(status.rfind("Read ", 0) == 0 ? "Read" : status);
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    const std::vector<std::string> expected = {
        "Resolving name for 127.0.0.1", "Resolved name for 127.0.0.1", "Connecting to socket address ",
        "Connected to socket address", "Sending request...", "Request sent", "Response received", "Read",
        "Closing the connection to the server", "Connection to the server closed", "Request complete"};
    EXPECT_EQ(steps, expected);
    // The desktop's own agent is libcurl's.
    settings.UseDefaultAgent = 1;
    ASSERT_TRUE(grab.GetPage(page, server->Url("/agent"), "", false, GetUserAgent(settings)));
    EXPECT_EQ(page.rfind("curl/", 0), 0u) << page;
    EXPECT_NE(grab.Headers().find("HTTP/1.1 200"), std::string::npos);

    // A transfer that fails leaves no file behind; Cancel ends a transfer as a failure.
    CStatusWindow cancelling;
    cancelling.cancelAfter = 3;
    const std::string never = folder.File("endless.bin");
    EXPECT_FALSE(grab.GetPage(page, server->Url("/endless"), never, false, "x", &cancelling));
    EXPECT_TRUE(grab.WasCancelled());
    EXPECT_EQ(grab.LastError(), LoadString(60022));
    EXPECT_FALSE(std::filesystem::exists(never));
    EXPECT_TRUE(cancelling.ended);
}

TEST_F(WebGrab, AProxyWithALoginCarriesTheRequest) {
    if (!HasProgram("tinyproxy"))
        GTEST_SKIP() << "tinyproxy is not installed (scripts/test.sh installs it)";
    CTestProxy proxy(folder, "ann", "s3cret");
    ASSERT_TRUE(proxy.IsUp());
    CAppSettings settings;
    settings.ProxyUrl = "127.0.0.1";
    settings.ProxyPort = proxy.Port();
    std::string page;
    setenv("no_proxy", "127.0.0.1,localhost", 1);  // the user's proxy has no bypass list
    {
        CWebGrab grab;
        grab.ApplyProxySettings(settings);  // no login: the proxy refuses
        ASSERT_TRUE(grab.GetPage(page, server->Url("/ok"), "", false, "Invenario 7.1"));
        EXPECT_EQ(grab.StatusCode(), 407);
    }
    settings.ProxyUsr = "ann";
    settings.ProxyPwd = "wrong";
    {
        CWebGrab grab;
        grab.ApplyProxySettings(settings);
        ASSERT_TRUE(grab.GetPage(page, server->Url("/ok"), "", false, "Invenario 7.1"));
        EXPECT_TRUE(grab.StatusCode() == 407 || grab.StatusCode() == 401);  // tinyproxy says 401 here
        EXPECT_EQ(page.find("Hello"), std::string::npos);
    }
    settings.ProxyPwd = "s3cret";
    CWebGrab grab;
    grab.ApplyProxySettings(settings);
    ASSERT_TRUE(grab.GetPage(page, server->Url("/ok"), "", false, "Invenario 7.1")) << grab.LastError();
    EXPECT_EQ(grab.StatusCode(), 200);
    EXPECT_EQ(page, "Hello from the test server\n");
    EXPECT_NE(grab.Headers().find("tinyproxy"), std::string::npos) << grab.Headers();  // its Via header
    ClearProxyEnvironment();

    // A login without a proxy host sets no proxy: the request goes straight to the server.
    CAppSettings straight;
    straight.ProxyUsr = "ann";
    CWebGrab direct;
    direct.ApplyProxySettings(straight);
    ASSERT_TRUE(direct.GetPage(page, server->Url("/ok"), "", false, "Invenario 7.1"));
    EXPECT_EQ(direct.Headers().find("tinyproxy"), std::string::npos);
}
