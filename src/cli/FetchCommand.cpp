// invenario-cli fetch: one address through the program's network transport and the user's proxy
// settings, for checking a proxy or a site before a query uses it.
#include <cstdio>

#include "CliSupport.h"
#include "net/WebGrab.h"

int RunFetch(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].rfind("--", 0) == 0)
        return kExitUsage;
    std::string out;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--out" && i + 1 < arguments.size())
            out = arguments[++i];
        else
            return kExitUsage;
    }
    SEnvironment env;
    const CAppSettings& settings = env.app.Settings();
    CWebGrab grab;
    grab.ApplyProxySettings(settings);
    grab.SetLimits(STransferLimits::FromSettings(settings));
    std::string page;
    if (!grab.GetPage(page, arguments[0], out, !out.empty(), GetUserAgent(settings))) {
        std::fprintf(stderr, "invenario-cli: %s: %s\n", arguments[0].c_str(), grab.LastError().c_str());
        return kExitFailure;
    }
    std::printf("%ld %zu bytes in %.2f s\n", grab.StatusCode(), grab.BytesReceived(), grab.Seconds());
    if (grab.StatusCode() < 400)
        return 0;
    // Refused: the reply's status line says by whom and why (a 407 is the proxy asking for a login).
    const std::string& headers = grab.Headers();
    std::string status = headers.substr(0, headers.find_first_of("\r\n"));
    std::fprintf(stderr, "invenario-cli: %s: refused: %s\n", arguments[0].c_str(), status.c_str());
    return kExitFailure;
}
