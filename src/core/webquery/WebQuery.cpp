/*
 * Runs website queries in two phases over one shared object. QueryList asks for keywords, builds
 * the search address, fetches the page and lets the user pick results; QueryDetail takes one of
 * those links and turns its page into an item element, a saved picture and stored links. Both read
 * the site from m_descriptions and must pass UseSite before any transfer, because it puts the key
 * into the site and sets m_userAgent, which Transfer then uses. Page requests go through Fetch,
 * which reports failures; pictures go straight to Transfer and fail silently. The free functions
 * build addresses and file names and need no query object.
 */
#include "webquery/WebQuery.h"

#include <cctype>
#include <filesystem>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "links/Links.h"
#include "net/WebGrab.h"
#include "pictures/PicturePath.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"
#include "webquery/DetailPage.h"
#include "webquery/PageText.h"
#include "webquery/ResultListPage.h"
#include "webquery/SiteAccess.h"
#include "webquery/SiteDescription.h"

namespace {

using EIcon = CUiPort::EIcon;
using EButtons = CUiPort::EButtons;
using EAnswer = CUiPort::EAnswer;

constexpr int kSearchIcon = 4;
constexpr std::size_t kShownPageBytes = 4000;  // the portion of a saved page a verbose run shows


// The user's keywords as the address takes them: each word encoded, the words joined by the
// site's blank text (run together when it has none).
std::string KeywordsForAddress(std::string_view keywords, const std::string& blank) {
    // With "+" as blank, "old red wine" becomes "old+red+wine". Two spaces in a row enclose an
    // empty word, so the blank text then appears twice; empty keywords pass through once as a
    // single empty word.
    std::string out;
    bool first = true;
    while (true) {
        const std::size_t space = keywords.find(' ');
        if (!first)
            out += blank;
        first = false;
        out += EncodeAddressPart(keywords.substr(0, space));
        if (space == std::string_view::npos)
            return out;
        keywords.remove_prefix(space + 1);
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a cut-off "%4" at the end stays as written. The
        // result is not decoded again: "%252F" gives "%2F", not "/".
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The extension of a picture by its first bytes; empty for a kind not known here.
std::string PictureExtensionOf(std::string_view bytes) {
    // rfind with start 0 can match only at the beginning, which makes it a prefix test that does
    // not search the whole picture.
    if (bytes.rfind("\xFF\xD8\xFF", 0) == 0)
        return ".jpg";
    if (bytes.rfind("\x89PNG", 0) == 0)
        return ".png";
    if (bytes.rfind("GIF8", 0) == 0)
        return ".gif";
    if (bytes.rfind("BM", 0) == 0)
        return ".bmp";
    // RIFF is a container for several formats: the kind stands in bytes 8 to 11, after the tag and
    // a four-byte length. The size test comes first because substr throws when its start lies past
    // the end.
    if (bytes.size() > 12 && bytes.rfind("RIFF", 0) == 0 && bytes.substr(8, 4) == "WEBP")
        return ".webp";
    return {};
}

}  // namespace

std::string SearchAddress(const SSiteDescription& site, std::string_view keywords, int option) {
    std::string url = FillPlaceholders(site.urlquery, {{'1', KeywordsForAddress(keywords, site.blank)}, {'k', site.key}});
    // The option's value is appended after the placeholders are filled, so a "%1" inside it would
    // be sent as it stands. An index outside the list, -1 included, adds nothing.
    if (option >= 0 && static_cast<std::size_t>(option) < site.options.size())
        url += site.options[static_cast<std::size_t>(option)].first;
    return url;
}

std::string WebQueryRunTitle(const std::string& section) {
    return "IMPWEB:" + section;
}

bool IsWebAddress(const std::string& address) {
    const std::string lower = ToLowerAscii(address.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

std::string WebPictureName(const std::string& title, const std::string& address) {
    std::string_view path = address;
    // The query and fragment are cut before decoding, so an encoded "%3F" in a file name is not
    // mistaken for the start of a query.
    path = path.substr(0, path.find_first_of("?#"));
    std::string segment = PercentDecode(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
    // Decoding can bring new slashes into the segment: "a/b%2Fc.jpg?s=2" gives "b/c.jpg" after the
    // first cut and "c.jpg" after this one. Only its extension, ".jpg", goes on to the name.
    segment = segment.substr(segment.find_last_of('/') == std::string::npos ? 0 : segment.find_last_of('/') + 1);
    const std::size_t dot = segment.find_last_of('.');
    const std::string extension = dot == std::string::npos ? std::string() : MakeFileName(segment.substr(dot));
    const std::string name = ProposedFileName(title, extension);
    // These names would denote a folder or lead into another one. The empty result makes
    // KeepWebPicture write nothing.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return {};
    return name;
}

// Settings and the user interface are held by reference and must outlive the object. The state is
// copied, so switching verbose or savePages later does not affect a query object already made.
CWebQuery::CWebQuery(const CAppSettings& settings, CUiPort& ui, std::string configFolder, const SWebQueryState& state,
                     const CDateTime& now)
    : m_settings(settings), m_ui(ui), m_configFolder(WithSlash(std::move(configFolder))), m_state(state), m_now(now) {
    LoadDescriptions(DescriptionPath(m_configFolder));
}

bool CWebQuery::LoadDescriptions(const std::string& path) {
    std::string text;
    const bool read = ReadWholeFile(path, text);
    // After a failed read an empty text is parsed, so nothing ReadWholeFile may have left in the
    // buffer is taken for descriptions.
    m_descriptions.Parse(read ? text : std::string());
    return read;
}

std::string CWebQuery::DescriptionPath(const std::string& configFolder) {
    return WithSlash(configFolder) + LoadString(849);
}

void CWebQuery::Verbose(const std::string& text) {
    if (m_state.verbose)
        m_ui.ShowMessage({0, text, EButtons::Ok, EIcon::Information});
}

// An empty path means the page is not to be kept. The time in the name is m_now, fixed when the
// object was made, so pages of one section and phase share a stem and differ only by the number
// added below.
std::string CWebQuery::SavePath(const std::string& section, const char* phase, const std::string& mode) const {
    if (!m_state.verbose && !m_state.savePages)
        return {};
    const EPageMode pageMode = PageModeOf(mode);
    const char* extension = pageMode == EPageMode::Xml ? ".xml" : pageMode == EPageMode::Json ? ".json" : ".htm";
    // Several pages of one second (the detail pages of a run) each keep a file: "_2", "_3", ...
    const std::string stem = m_configFolder + MakeFileName(ToUpperAscii(section)) + phase + m_now.Format("%Y%m%d_%H%M%S");
    std::string path = stem + extension;
    for (int n = 2; std::filesystem::exists(path) && n < 10000; ++n) path = stem + "_" + std::to_string(n) + extension;
    return path;
}

void CWebQuery::ShowSavedPage(const std::string& path, const std::string& page) {
    if (!m_state.verbose)
        return;
    if (m_ui.Message(854, {path}, EButtons::YesNo, EIcon::Question) == EAnswer::Yes)
        m_ui.ShowMessage({0, CutText(page, kShownPageBytes), EButtons::Ok, EIcon::Information});
}

void CWebQuery::ShowStepError(const std::string& title, int step, bool showErrors) {
    if (showErrors)
        m_ui.Message(853, {title, std::to_string(step)}, EButtons::Ok, EIcon::Warning);
}

// The result tells whether the transfer worked, not whether the server agreed: callers that care
// about the reply's status must ask grab.StatusCode() afterwards.
bool GetSiteReply(CWebGrab& grab, const std::string& url, std::string& reply, const CAppSettings& settings,
                  const std::string& userAgent, bool picture, CUiPort* status, const std::string& savePath) {
    constexpr long kPictureTimeFactor = 4;
    grab.ApplyProxySettings(settings);
    STransferLimits limits = STransferLimits::FromSettings(settings);
    // The limits are read afresh for each call, so the factor never builds up: 30 seconds become
    // 120 for a picture and are 30 again for the next page.
    if (picture)
        limits.totalSeconds *= kPictureTimeFactor;
    grab.SetLimits(limits);
    return grab.GetPage(reply, url, savePath, false, userAgent, status);
}

bool CWebQuery::Transfer(CWebGrab& grab, const std::string& url, std::string& page, const std::string& savePath,
                         bool picture) {
    m_ui.SetWaitCursor(true);
    // The result is held in a variable so that the wait cursor is taken back after a failure as
    // well.
    const bool fetched = GetSiteReply(grab, url, page, m_settings, m_userAgent.empty() ? GetUserAgent(m_settings) : m_userAgent,
                                      picture, &m_ui, savePath);
    m_ui.SetWaitCursor(false);
    return fetched;
}

// On refusal neither the site nor m_userAgent is changed. On success the caller's description is
// replaced by the one with the key, and the User-Agent stays in force for later transfers, the
// picture's included, until another site is accepted.
bool CWebQuery::UseSite(SSiteDescription& site, bool showErrors) {
    if (const std::optional<SSiteRefusal> refusal = SiteAccessProblem(site, m_settings)) {
        if (showErrors)
            m_ui.ShowMessage({refusal->message, refusal->Text(), EButtons::Ok, EIcon::Warning});
        return false;
    }
    site = WithSiteKey(std::move(site), m_settings);
    m_userAgent = SiteUserAgent(site, m_settings);
    return true;
}

bool CWebQuery::Fetch(const std::string& title, const std::string& url, const std::string& savePath,
                      std::string& page, bool showErrors) {
    page.clear();
    // Checked before any connection is made, since addresses come from the description file or
    // from a downloaded result page.
    if (!IsWebAddress(url)) {
        if (showErrors)
            m_ui.Message(60027, {title, url}, EButtons::Ok, EIcon::Warning);
        return false;
    }
    CWebGrab grab;
    if (Transfer(grab, url, page, savePath)) {
        // A refused proxy login still counts as a finished transfer, but its text is the proxy's
        // and not the site's, so it is dropped and reported as a failure. Any other status goes
        // back as success with its page; QueryList then looks for the site's known error texts in
        // it.
        if (grab.StatusCode() != kProxyLoginRefused)
            return true;
        page.clear();
        if (showErrors)
            m_ui.Message(60062, {m_settings.ProxyUrl}, EButtons::Ok, EIcon::Warning);
        return false;
    }
    // A broken transfer may have delivered part of the page; the caller gets an empty one instead.
    page.clear();
    if (!showErrors)
        return false;
    if (grab.WasCancelled())
        m_ui.Message(848, {title}, EButtons::Ok, EIcon::Information);
    else
        m_ui.Message(60028, {title, grab.LastError()}, EButtons::Ok, EIcon::Warning);
    return false;
}

// Titles and links are appended in pairs, so equal positions belong together, and only on the
// paths that return kListFilled. A refused site, a failed download and a search without hits all
// return kListCancelled, just as the user's own cancel does.
int CWebQuery::QueryList(const std::string& sectionAsGiven, std::vector<std::string>& titles,
                         std::vector<std::string>& links, bool showErrors) {
    const std::string title = WebQueryRunTitle(sectionAsGiven);
    // The step number tells which check failed: 1 to 4 are used here, 5 and 6 in QueryDetail, so a
    // number points to one place across both phases.
    const auto error = [&](int step) {
        ShowStepError(title, step, showErrors);
        return kListDescriptionError;
    };
    const auto show = [&](int id, std::initializer_list<std::string> arguments, EIcon icon) {
        if (showErrors)
            m_ui.Message(id, arguments, EButtons::Ok, icon);
    };
    Verbose(title);
    if (sectionAsGiven.empty())
        return error(1);
    SSiteDescription site = SSiteDescription::Read(m_descriptions, sectionAsGiven);
    if (site.urlquery.empty())
        return error(2);
    if (!UseSite(site, showErrors))
        return kListCancelled;

    SInputRequest request;
    request.mode = SInputRequest::Query;
    request.caption = site.desc;
    request.prompt = site.search.empty() ? LoadString(448) : site.search;
    request.iconIndex = kSearchIcon;
    // No option is sent unless the user picks one: "(none)" comes first and is chosen at first.
    if (!site.options.empty())
        request.options.push_back(LoadString(60061));
    for (const auto& option : site.options) request.options.push_back(option.second);
    const std::optional<SInputResult> typed = m_ui.AskInput(request);
    if (!typed) {
        show(848, {title}, EIcon::Information);
        return kListCancelled;
    }
    // The dialog's list is one longer than site.options because of "(none)": picking the second
    // real option returns 2 and becomes index 1, while "(none)" returns 0 and becomes -1.
    const std::string url = SearchAddress(site, typed->text, typed->option > 0 ? typed->option - 1 : -1);
    Verbose(url);

    const std::string savePath = SavePath(site.section, "_query_", site.mode);
    std::string page;
    if (!Fetch(title, url, savePath, page, showErrors))
        return kListCancelled;
    ShowSavedPage(savePath, page);

    // A known error text does not end the run by itself: the user is asked, even when showErrors
    // is off, and only No stops it.
    for (const std::string& known : KnownErrorTexts(site)) {
        if (page.find(known) == std::string::npos)
            continue;
        if (m_ui.Message(855, {title, known}, EButtons::YesNo, EIcon::Question) == EAnswer::No)
            return kListCancelled;
        break;  // only the first one found is asked
    }
    // Without the marker of a result list, the search page itself is offered as the single result,
    // under a fixed title, so the detail phase can be run on it. This stands before the next check
    // because such a page needs none of the list fields.
    if (!site.querylistfound.empty() && page.find(site.querylistfound) == std::string::npos) {
        show(870, {}, EIcon::Warning);
        titles.push_back(LoadString(861));
        links.push_back(url);
        return kListFilled;
    }
    if (site.itemTitle.empty() || site.itemLink.empty() || site.resultstart.empty())
        return error(3);

    const SResultList found = ReadResultList(site, std::move(page), m_settings.ImpWebCorrectCase != 0,
                                             m_state.verbose ? VerboseTrace([this](const std::string& text) { Verbose(text); })
                                                             : VerboseTrace());
    if (found.titles.empty()) {
        show(856, {title}, EIcon::Warning);
        return kListCancelled;
    }

    CUiPort::SRowChoice choice;
    const std::string& columns = LoadString(857);
    // The text holds both headings first and both numbers after them: fields A, B, 200, 300 give
    // the columns (A, 200) and (B, 300).
    choice.columns = {{GetField(columns, 1), ParseLeadingInteger(GetField(columns, 3))},
                      {GetField(columns, 2), ParseLeadingInteger(GetField(columns, 4))}};
    const std::string& texts = LoadString(858);
    choice.checkBoxText = GetField(texts, 1);
    choice.caption = GetField(texts, 2);
    choice.prompt = GetField(texts, 3);
    // Rows keep the order of found, because the indexes ChooseRows returns are used directly on
    // found.titles and found.links.
    for (std::size_t i = 0; i < found.titles.size(); ++i) choice.rows.push_back({found.titles[i], found.links[i]});
    const std::optional<std::vector<std::size_t>> chosen = m_ui.ChooseRows(choice);
    if (!chosen) {
        show(848, {title}, EIcon::Information);
        return kListCancelled;
    }
    // Confirming with no row chosen is told apart from cancelling: it counts as step 4 and returns
    // kListDescriptionError.
    if (chosen->empty())
        return error(4);
    for (const std::size_t row : *chosen) {
        if (row >= found.titles.size())
            continue;
        titles.push_back(found.titles[row]);
        links.push_back(found.links[row]);
    }
    return kListFilled;
}

// The count stays 0 until the title was found and the validation question passed, and nothing is
// downloaded or linked before that. Afterwards it is 1 for the item, plus 1 for a saved picture
// and 1 for each stored link: a picture and two links give 4.
CWebQuery::SDetail CWebQuery::QueryDetail(const std::string& sectionAsGiven, const std::string& url,
                                          const std::string& picturesFolder, const std::string& linksFile,
                                          bool showErrors) {
    SDetail detail;
    const std::string title = WebQueryRunTitle(sectionAsGiven);
    const auto error = [&](int step) {
        ShowStepError(title, step, showErrors);
        return detail;
    };
    Verbose(title);
    if (url.empty() || sectionAsGiven.empty())
        return error(5);
    SSiteDescription site = SSiteDescription::Read(m_descriptions, sectionAsGiven);
    if (site.mode.empty())
        return error(6);
    if (!UseSite(site, showErrors))
        return detail;
    Verbose(url);

    const std::string savePath = SavePath(site.section, "_result_", site.mode);
    std::string page;
    if (!Fetch(title, url, savePath, page, showErrors))
        return detail;
    // A transfer can succeed with an empty body, which Fetch does not report, so it gets its own
    // message.
    if (page.empty()) {
        if (showErrors)
            m_ui.Message(859, {title}, EButtons::Ok, EIcon::Warning);
        return detail;
    }
    ShowSavedPage(savePath, page);

    const SWebItem item = ReadDetailPage(site, std::move(page), m_settings.ImpWebCorrectCase != 0, m_now,
                                         m_state.verbose ? VerboseTrace([this](const std::string& text) { Verbose(text); })
                                                         : VerboseTrace());
    if (!item.titleFound)
        return detail;
    const std::string& itemTitle = item.fields[kFieldTitle];
    if (m_settings.ImpWebValidate &&
        m_ui.Message(871,
                     {itemTitle, item.fields[kFieldType], item.fields[kFieldBrand], item.fields[kFieldAuthor],
                      std::to_string(item.year), item.picture, item.link},
                     EButtons::YesNo, EIcon::Question) == EAnswer::No)
        return detail;
    detail.count = 1;
    detail.title = itemTitle;

    // Comes before the element is built, which needs the final file name. A picture that could not
    // be saved does not lose the item; the element is then made with an empty picture name.
    const std::string pictureName = SavePicture(itemTitle, item.picture, picturesFolder);
    if (!pictureName.empty())
        detail.count = 2;
    detail.element = WebItemElement(item, site.icon, pictureName);

    std::vector<std::string> toLink;
    if (!item.link.empty())
        toLink.push_back(item.link);
    // The address of a site that takes a key holds the key: it is not kept where links are kept.
    if (m_settings.ImpWebAddLinks && site.apikey.empty())
        toLink.push_back(url);
    // The picture's address is linked even when its download failed or was switched off.
    if (m_settings.ImpWebAddPicLink && !item.picture.empty())
        toLink.push_back(item.picture);
    // Without a links file the collected addresses are neither stored, reported in detail.links
    // nor counted.
    if (!linksFile.empty()) {
        const CLinks store(linksFile);
        for (const std::string& link : toLink) {
            store.Add(itemTitle, link);
            detail.links.push_back(link);
            ++detail.count;
        }
    }
    return detail;
}

// The picture is kept only when the server sent it (a 2xx reply).
std::string CWebQuery::SavePicture(const std::string& title, const std::string& address,
                                   const std::string& picturesFolder) {
    // The address was read from a web page and does not pass through Fetch, so the http and https
    // check is repeated here.
    if (address.empty() || !m_settings.ImpWebCopyPic || picturesFolder.empty() || !IsWebAddress(address))
        return {};
    CWebGrab grab;
    std::string bytes;
    // The status is looked at only after a finished transfer. Without the 2xx test, the text of a
    // 404 reply would be saved as a picture.
    if (!Transfer(grab, address, bytes, {}, true) || grab.StatusCode() < 200 || grab.StatusCode() >= 300)
        return {};
    return KeepWebPicture(title, address, bytes, picturesFolder);
}

// Under a name no other file has: a link planted at the name is replaced, never written through.
// An address without an extension (a cover service's ".../front-250") takes the one of the
// picture's own kind.
std::string KeepWebPicture(const std::string& title, const std::string& address, const std::string& bytes,
                           const std::string& picturesFolder) {
    if (bytes.empty() || picturesFolder.empty())
        return {};
    std::string proposed = WebPictureName(title, address);
    // The fixed title "x" shows whether the address alone supplies an extension. Looking for a dot
    // in the proposed name would mislead, since a title such as "Vol. 2" has one of its own.
    const bool addressHasExtension = WebPictureName("x", address) != "x";
    if (!proposed.empty() && !addressHasExtension)
        proposed += PictureExtensionOf(bytes);
    // An empty name is handed on from step to step, so the single test of the path below covers a
    // title without a usable name as well as a folder without a free one.
    const std::string name = proposed.empty() ? std::string() : FreePictureName(picturesFolder, proposed);
    const std::string path = name.empty() ? std::string() : PicturePath(picturesFolder, name);
    if (path.empty())
        return {};
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos)
        CreateFolders(path.substr(0, slash));
    // The name, not the full path, is returned, and only after a successful write, so the item's
    // element does not name a picture that was never stored.
    return WriteFileAtomically(path, bytes, nullptr, EFileAccess::KeepMode, ELinkAtTarget::Replace) ? name
                                                                                                     : std::string();
}
