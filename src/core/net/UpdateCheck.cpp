/*
 * Fetches a small XML file about the latest release, compares it with the installed one and tells
 * the user the outcome. RunUpdateCheck drives it: it gets the text from disk or the network,
 * passes it to ParseUpdateInfo, and gives the result with the stored settings to
 * DecideUpdateDialog. That function only computes the dialog and touches neither screen nor
 * settings; RunUpdateCheck shows it and acts on the button pressed. A check the user started
 * reports cases that a start-up check passes over in silence.
 */
#include "net/UpdateCheck.h"

#include <cctype>
#include <cstdlib>

#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "base/StringTable.h"
#include "net/WebGrab.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

// Bounds both the local file and the download.
constexpr std::size_t kMaxUpdateFileBytes = std::size_t{1} << 20;
constexpr int kUpdatesSection = 4;  // of string 140
constexpr int kSettingsSection = 1;

std::string Piece(int n) {
    return GetField(LoadString(147), n);
}

// Message 145 followed by the maker's web address.
std::string NotRetrievedText(const std::string& webSite) {
    return LoadString(145) + webSite;
}

// Where one text begins the other, the shorter comes first. The casts are needed because
// std::tolower is undefined for negative char values.
int CompareNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool IsWebAddress(const std::string& text) {
    return CompareNoCase(text.substr(0, 7), "http://") == 0 || CompareNoCase(text.substr(0, 8), "https://") == 0;
}

// At most nine digits, so that the value fits a 32-bit long; a sign or an empty part is no number.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

SUpdateInfo ParseUpdateInfo(std::string text) {
    SUpdateInfo info;
    CXmlNavigator xml;
    if (!xml.SetDocumentText(std::move(text)) || !xml.FindNextElement())
        return info;
    auto read = [&](const char* name, std::string& value) {
        // Searching from the first child each time makes the order of the elements in the file
        // irrelevant.
        xml.ResetChildPosition();
        if (!xml.FindNextChild(name))
            return false;
        value = xml.GetChildText();
        const std::size_t first = value.find_first_not_of(" \t\r\n");
        // A blank element gives an empty value but still returns true, so hasTitle and hasVersion
        // tell that the element is there, not that it has text.
        value = first == std::string::npos ? std::string() : value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
        return true;
    };
    read("MsgType", info.msgType);
    read("MsgID", info.msgId);
    read("Download", info.download);
    info.hasTitle = read("Title", info.title);
    read("Message", info.message);
    info.hasVersion = read("Version", info.version);
    return info;
}

int CompareReleases(const std::string& a, const std::string& b) {
    // A release missing a part ("7.1" against "7.1.0") is before the one that has it.
    std::size_t i = 0, j = 0;
    while (true) {
        // A position equal to the size is still a part, an empty one, as after the point in "7.";
        // only one beyond it means that the parts have run out. For "7.1" against "7.1.0" the
        // third round has 4 > 3 on the left and 4 < 5 on the right, so the result is -1.
        const bool endA = i > a.size(), endB = j > b.size();
        if (endA || endB)
            return endA == endB ? 0 : endA ? -1 : 1;
        const std::size_t stopA = std::min(a.find('.', i), a.size()), stopB = std::min(b.find('.', j), b.size());
        const std::string pa = a.substr(i, stopA - i), pb = b.substr(j, stopB - j);
        const long na = std::atol(pa.c_str()), nb = std::atol(pb.c_str());
        // Numeric parts compare by value, so "7.10" is after "7.9" although its text sorts before
        // it. If either part is not a number, both compare as text.
        const int order = IsNumber(pa) && IsNumber(pb) ? (na > nb) - (na < nb) : CompareNoCase(pa, pb);
        if (order != 0)
            return order;
        i = stopA + 1;
        j = stopB + 1;
    }
}

// Returns a dialog with `show` set only when there is something to tell; the early returns leave
// that flag as it was constructed. Three outcomes follow: an error text for incomplete
// information, an announcement with a check box, or a plain statement about the release.
SUpdateDialog DecideUpdateDialog(const SUpdateInfo& info, const std::string& installed, bool userStarted, bool hidden,
                                 const std::string& webSite) {
    SUpdateDialog answer;
    CUiPort::STaskDialog& d = answer.dialog;
    d.title = Piece(1);
    d.width = 500;
    bool update = CompareNoCase(info.msgType, "UPDATE") == 0;
    bool news = CompareNoCase(info.msgType, "INFO") == 0;
    d.icon = update ? CUiPort::EIcon::Warning : CUiPort::EIcon::Information;
    const bool damaged = !info.hasTitle || !info.hasVersion;
    bool current = false;
    std::string footer;
    if (damaged) {
        if (!userStarted)
            return answer;
        answer.link = webSite;
        d.mainText = Piece(2);
        d.content = NotRetrievedText(webSite);
        // With both cleared and `footer` still empty, the block below that combines the texts
        // passes this dialog by.
        update = news = false;
        d.width = 600;
        d.icon = CUiPort::EIcon::Error;
    } else {
        // Set for complete information only, so a damaged answer leaves no id under which to store
        // the user's choice.
        answer.msgId = info.msgId;
        if (hidden)
            update = news = false;
        // An empty version is never current. An installed release later than the published one is.
        current = !info.version.empty() && CompareReleases(installed, info.version) >= 0;
        if (current) {
            footer = LoadString(146);
            // At start-up an up-to-date program ends the check here, even if the message is an
            // announcement.
            if (!userStarted)
                return answer;
        } else {
            // With 7.1 installed and 7.2 published, this text names 7.2. It then goes below an
            // announcement's title or becomes the plain dialog's content.
            footer = FormatText(LoadString(148), {info.version});
        }
        if (update || news) {
            d.checkBoxText = Piece(4);
            d.mainText = info.title;
            d.content = info.message;
            // The link came over the network: only a web address is opened, else the maker's page.
            answer.link = IsWebAddress(info.download) ? info.download : webSite;
        } else {
            answer.link = webSite;
            d.content = footer;
            d.mainText = Piece(1);
        }
    }
    // What the release is to the user is told once: a newer one under an announcement's title,
    // an up-to-date one in its footer, either as the plain dialog's text.
    if ((update || news) && !footer.empty()) {
        if (current)
            d.footer = footer;
        else
            d.mainText += "\n" + footer;
    }
    // Without a link there is neither the button nor the footer line that goes with it. The line
    // is appended, since the footer may already hold the up-to-date text.
    if (!answer.link.empty()) {
        d.buttons.emplace_back(kWebSiteButton, Piece(3));
        d.footer += (d.footer.empty() ? "" : "\n") + Piece(6);
    }
    answer.show = true;
    return answer;
}

void RunUpdateCheck(CUiPort& ui, const CAppSettings& settings, CSettingsStore& store, const std::string& programFolder,
                    bool testMode, bool userStarted) {
    const std::string& fileName = LoadString(149);
    std::string text;
    bool received = false;
    if (testMode) {
        // Test mode reads the file of the same name from the program folder and needs no network
        // or update address.
        received = ReadWholeFile(WithSlash(programFolder) + fileName, text, nullptr, 1, kMaxUpdateFileBytes);
    } else if (settings.UpdateAddress.empty()) {
        // No release feed to ask: a start-up check has nothing to say.
        if (userStarted)
            ui.Message(60024, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        return;
    } else {
        CWebGrab grab;
        grab.ApplyProxySettings(settings);
        STransferLimits limits = STransferLimits::FromSettings(settings);
        // Must follow FromSettings, so that this cap replaces the size limit taken from the
        // settings.
        limits.maxBytes = kMaxUpdateFileBytes;
        grab.SetLimits(limits);
        received = grab.GetPage(text, WithSlash(settings.UpdateAddress) + fileName, "", false,
                                GetUserAgent(settings), &ui) &&
                   grab.StatusCode() == 200;  // an error page is no update information
        // Cancelling and a refused proxy login are tested before the general failure below, which
        // would otherwise show its own message for them.
        if (grab.WasCancelled())
            return;  // the user stopped it: nothing to tell them
        if (grab.StatusCode() == kProxyLoginRefused) {
            // The proxy said why: its login, not the Internet settings at large.
            if (userStarted)
                ui.Message(60062, {settings.ProxyUrl}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
            return;
        }
    }
    if (!received) {
        CUiPort::SMessage message;
        message.id = 145;
        message.text = NotRetrievedText(settings.WebSiteAddress);
        message.icon = CUiPort::EIcon::Warning;
        ui.ShowMessage(message);
        return;
    }
    const SUpdateInfo info = ParseUpdateInfo(std::move(text));
    // The message id itself is the settings key; any nonzero number under it means the user chose
    // not to see that message again.
    const bool hidden = !info.msgId.empty() && store.GetInt(SettingsSection(kUpdatesSection), info.msgId, 0) != 0;
    // With no stored release the text is empty, and CompareReleases puts that before any version,
    // so a published release counts as newer.
    const std::string installed = store.GetString(SettingsSection(kSettingsSection), "updatedrelease", "");
    const SUpdateDialog answer = DecideUpdateDialog(info, installed, userStarted, hidden, settings.WebSiteAddress);
    if (!answer.show)
        return;
    const CUiPort::STaskResult result = ui.ShowTaskDialog(answer.dialog);
    // The check box counts only if the user leaves by OK or the web site button. Any other way out
    // stores nothing, and the message can appear again.
    const bool accepted = result.button == CUiPort::kTaskOk || result.button == kWebSiteButton;
    if (accepted && result.checked && !answer.msgId.empty())
        store.WriteInt(SettingsSection(kUpdatesSection), answer.msgId, 1);
    if (result.button == kWebSiteButton)
        ui.OpenWithDefaultProgram(answer.link);
}
