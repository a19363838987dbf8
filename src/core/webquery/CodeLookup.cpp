#include "webquery/CodeLookup.h"

#include "net/WebGrab.h"
#include "settings/AppSettings.h"

namespace {

constexpr long kNotFound = 404;
constexpr long kFirstError = 400;

}  // namespace

SCodeLookup LookUpCode(const SSiteDescription& site, const SProductCode& code, const CAppSettings& settings,
                       const CDateTime& today, CUiPort* status) {
    SCodeLookup lookup;
    const std::string address = CodeLookupAddress(site, code);
    if (address.empty()) {
        lookup.reason = site.urlcode.empty() ? "the site does not look codes up" : "the code is not valid";
        return lookup;
    }
    CWebGrab grab;
    grab.ApplyProxySettings(settings);
    grab.SetLimits(STransferLimits::FromSettings(settings));
    std::string page;
    if (!grab.GetPage(page, address, {}, false, GetUserAgent(settings), status)) {
        lookup.reason = grab.LastError().empty() ? std::string("the transfer failed") : grab.LastError();
        return lookup;
    }
    if (grab.StatusCode() == kNotFound) {
        lookup.result = SCodeLookup::EResult::NotFound;
        return lookup;
    }
    if (grab.StatusCode() >= kFirstError) {
        lookup.reason = "the site answered " + std::to_string(grab.StatusCode()) +
                        (grab.StatusText().empty() ? std::string() : " " + grab.StatusText());
        return lookup;
    }
    lookup.item = ReadDetailPage(site, std::move(page), false, today);
    lookup.result = lookup.item.titleFound && !lookup.item.fields[kFieldTitle].empty() ? SCodeLookup::EResult::Found
                                                                                      : SCodeLookup::EResult::NotFound;
    return lookup;
}
