/*
 * Looks one product code up on one site and reports the outcome as an SCodeLookup. The steps run
 * from access check to address, page transfer, status code and page reading, and each failure
 * returns early with a reason. A picture is fetched last, for a found item.
 */
#include "webquery/CodeLookup.h"

#include "net/WebGrab.h"
#include "settings/AppSettings.h"
#include "webquery/SiteAccess.h"
#include "webquery/WebQuery.h"

namespace {

constexpr long kNotFound = 404;
constexpr long kFirstError = 400;

}  // namespace

SCodeLookup LookUpCode(const SSiteDescription& described, const SProductCode& code, const CAppSettings& settings,
                       const CDateTime& today, bool withPicture, CUiPort* status) {
    SCodeLookup lookup;
    // The early returns with a reason leave result as a new SCodeLookup has it.
    if (const std::optional<SSiteRefusal> refusal = SiteAccessProblem(described, settings)) {
        lookup.reason = refusal->Text();
        return lookup;
    }
    const SSiteDescription site = WithSiteKey(described, settings);
    const std::string address = CodeLookupAddress(site, code);
    if (address.empty()) {
        lookup.reason = site.urlcode.empty() ? "the site does not look codes up" : "the code is not valid";
        return lookup;
    }
    const std::string agent = SiteUserAgent(site, settings);
    CWebGrab grab;
    std::string page;
    if (!GetSiteReply(grab, address, page, settings, agent, false, status)) {
        lookup.reason = grab.LastError().empty() ? std::string("the transfer failed") : grab.LastError();
        return lookup;
    }
    // Tested before the general error range, which would otherwise report 404 as a failure rather
    // than as an unknown code.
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
    // A page that arrives without a title also counts as not found.
    lookup.result = lookup.item.titleFound && !lookup.item.fields[kFieldTitle].empty() ? SCodeLookup::EResult::Found
                                                                                      : SCodeLookup::EResult::NotFound;
    // The picture is optional: if its transfer fails or its status is outside 200 to 299,
    // pictureBytes is not filled and the item stays Found.
    if (lookup.result == SCodeLookup::EResult::Found && withPicture && IsWebAddress(lookup.item.picture)) {
        CWebGrab pictureGrab;
        std::string bytes;
        if (GetSiteReply(pictureGrab, lookup.item.picture, bytes, settings, agent, true, status) &&
            pictureGrab.StatusCode() >= 200 && pictureGrab.StatusCode() < 300)
            lookup.pictureBytes = std::move(bytes);
    }
    return lookup;
}
