#pragma once

#include <string>

#include "webquery/DetailPage.h"
#include "webquery/ProductCode.h"
#include "webquery/SiteDescription.h"

struct CAppSettings;
class CDateTime;
class CUiPort;

// What a site said of a code: the item found, no item for it, or a lookup that failed (the
// site refused, timed out or answered with an error), with the reason.
struct SCodeLookup {
    enum class EResult { Found, NotFound, Failed };
    EResult result = EResult::Failed;
    SWebItem item;
    std::string reason;
    std::string pictureBytes;  // the cover, when asked for and the site's picture could be had
};

// Looks a valid code up at a site through its `urlcode` address (the user's key put in, the
// site's User-Agent, the user's proxy and the network limits), the reply read as the site's
// detail page. A reply of 404, or a page without a title, is "not found"; a site that cannot be
// asked yet (SiteAccessProblem), a transfer that fails or another status of 400 or more is
// "failed". With `withPicture`, the picture found is downloaded too (a failed download leaves it
// out). `status`, when given, shows the transfers and may cancel them.
SCodeLookup LookUpCode(const SSiteDescription& site, const SProductCode& code, const CAppSettings& settings,
                       const CDateTime& today, bool withPicture = false, CUiPort* status = nullptr);
