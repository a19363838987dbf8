#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "webquery/SiteDescription.h"

struct CAppSettings;

// What a site asks of a program before it answers: a key of the user's own, a contact address
// in the User-Agent. Shared by the website query and the lookups by code.

// A text made safe for one part of an address: letters, digits and "-._~" stay, every other
// byte is percent-encoded, so that it cannot add parameters or change the address's path.
std::string EncodeAddressPart(std::string_view text);

// The key the user entered for a site (kept protected in ImpWebSiteKeys); empty when none.
std::string SiteKey(const CAppSettings& settings, std::string_view section);
// Keeps (or, when empty, forgets) the key of a site.
void SetSiteKey(CAppSettings& settings, std::string_view section, std::string_view key);

// The site with "%k" of its addresses replaced by the user's key, encoded for an address.
SSiteDescription WithSiteKey(SSiteDescription site, const CAppSettings& settings);

// Why no request may go to a site yet: its key is not entered (60099: the site, the key's
// label) or it asks for a contact address and none is given (60100: the site). Nothing when
// requests may go.
struct SSiteRefusal {
    int message = 0;
    std::vector<std::string> arguments;
    std::string Text() const;
};
std::optional<SSiteRefusal> SiteAccessProblem(const SSiteDescription& site, const CAppSettings& settings);

// The User-Agent sent to a site: "Invenario/VERSION ( contact )" for a site that asks for a
// contact address, the program's usual one otherwise.
std::string SiteUserAgent(const SSiteDescription& site, const CAppSettings& settings);
