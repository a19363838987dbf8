/*
 * Keeps the users' site keys in one settings text and applies what a site demands before it is
 * asked. Keys are stored one a line under the upper-case section name, and reading, replacing and
 * checking them all go through the same line parser. A caller checks for a refusal, puts the
 * encoded key into the site description, and sends the User-Agent made here with its requests.
 */
#include "webquery/SiteAccess.h"

#include <cctype>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "base/Version.h"
#include "net/WebGrab.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"

namespace {

// The lines of ImpWebSiteKeys: "SECTION=key", the section in upper case.
std::vector<std::pair<std::string, std::string>> ReadSiteKeys(const std::string& stored) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string_view rest = stored;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t equals = line.find('=');
        // Splits at the first "=", so a key may hold more of them: "SITE=ab=c" gives SITE and
        // "ab=c". Lines without "=" or without a name are skipped.
        if (equals != std::string_view::npos && equals > 0)
            keys.emplace_back(ToUpperAscii(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return keys;
}

}  // namespace

std::string EncodeAddressPart(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // The unsigned value is needed for isalnum, which is undefined for negative characters,
        // and for the shift below. "&" (hex 26) becomes "%26".
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::string SiteKey(const CAppSettings& settings, std::string_view section) {
    const std::string wanted = ToUpperAscii(section);
    for (const auto& [name, key] : ReadSiteKeys(settings.ImpWebSiteKeys))
        if (name == wanted)
            return key;
    return {};
}

// Rebuilds the whole text: the other sites keep their order, and this site's old entries are left
// out and its new one goes last.
void SetSiteKey(CAppSettings& settings, std::string_view section, std::string_view key) {
    const std::string wanted = ToUpperAscii(section);
    std::string stored;
    for (const auto& [name, kept] : ReadSiteKeys(settings.ImpWebSiteKeys))
        if (name != wanted)
            stored += name + "=" + kept + "\n";
    // A key is one line: a line break pasted with it would start another site's entry.
    std::string clean;
    for (const char c : key)
        if (c != '\n' && c != '\r')
            clean += c;
    // Tests the cleaned key, so one made only of line breaks also forgets the entry.
    if (!clean.empty())
        stored += wanted + "=" + clean + "\n";
    settings.ImpWebSiteKeys = stored;
}

// Only fills site.key in its own copy; the addresses keep their "%k" until FillTemplate builds
// them. The key is read from the settings each time, so a second call does not encode it twice.
SSiteDescription WithSiteKey(SSiteDescription site, const CAppSettings& settings) {
    site.key = EncodeAddressPart(SiteKey(settings, site.section));
    return site;
}

std::string SSiteRefusal::Text() const {
    // An argument that is not there reads as empty, as for message 60100, which carries only the
    // site's name.
    const auto argument = [this](std::size_t i) { return i < arguments.size() ? std::string_view(arguments[i]) : std::string_view(); };
    // In one pass: a site's name holding "%2" stays as it is.
    return FillPlaceholders(LoadString(message), {{'1', argument(0)}, {'2', argument(1)}});
}

// Reports one problem at a time, the key before the contact. A key is demanded only when the
// description gives it a label in apikey.
std::optional<SSiteRefusal> SiteAccessProblem(const SSiteDescription& site, const CAppSettings& settings) {
    const std::string name = site.desc.empty() ? site.section : site.desc;
    if (!site.apikey.empty() && SiteKey(settings, site.section).empty())
        return SSiteRefusal{60099, {name, site.apikey}};
    if (site.needsContact && TrimBlanks(settings.ImpWebContact).empty())
        return SSiteRefusal{60100, {name}};
    return std::nullopt;
}

std::string SiteUserAgent(const SSiteDescription& site, const CAppSettings& settings) {
    if (!site.needsContact)
        return GetUserAgent(settings);
    // Does not check that a contact was given; SiteAccessProblem is what refuses a blank one
    // beforehand.
    return "Invenario/" + GetProgramVersion() + " ( " + TrimBlanks(settings.ImpWebContact) + " )";
}
