/*
 * Opens links through the desktop and stores new ones, with dialogs and messages going through
 * CUiPort and storage through CLinks. A link is tested first as a local file, then as a network
 * address; OpenLinks shows the resulting kind in its dialog and repeats the file test before
 * opening. OpenLinksOfKeys gathers the links of several keys and passes them to OpenLinks. The two
 * adding functions store through CLinks::Add and hand each result to ReportLinkAdd.
 */
#include "links/LinkCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "base/InputRequest.h"
#include "links/Links.h"
#include "text/CaseMapping.h"
#include "text/TextHelpers.h"

namespace {

// The scheme of a URL ("http" of "http://..."), empty when the text has none. One letter is no
// scheme: "C:" names a drive.
std::string_view SchemeOf(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(link[0])))
        return {};
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(link[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return link.substr(0, colon);
}

// The local path a "file:" URL names ("file:///a%20b" is "/a b"), empty when it names none here.
std::string FileUrlPath(std::string_view link) {
    std::string_view rest = link.substr(5);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (slash == std::string_view::npos || (!host.empty() && host != "localhost"))
            return {};
        rest.remove_prefix(slash);
    }
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // A percent sign without two hex digits after it stays a plain character, which also keeps
        // std::stoi from throwing. "%41" becomes "A", and i skips both digits.
        if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            path += static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

// Relative paths are refused, so the current directory has no influence. The error_code overload
// turns a failed lookup into false instead of an exception. A directory counts as existing too.
bool IsExistingFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && path.front() == '/' && std::filesystem::exists(path, error);
}

// Whether a link names a local file (existing or not): a "file:" URL or an absolute path.
bool NamesLocalFile(std::string_view link) {
    return (!link.empty() && link.front() == '/') || EqualsNoCase(SchemeOf(link), "file");
}

std::string LocalPath(std::string_view link) {
    return EqualsNoCase(SchemeOf(link), "file") ? FileUrlPath(link) : std::string(link);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

void ReportLinkAdd(ELinkAdd result, const std::string& link, const CLinks& store, CUiPort& ui) {
    if (result == ELinkAdd::NotStorable)
        ui.Message(60036, {link}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    else if (result == ELinkAdd::NotWritten)
        ui.Message(60037, {store.Path()}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
}

ELinkKind ClassifyLink(std::string_view link) {
    const std::string_view scheme = SchemeOf(link);
    if (NamesLocalFile(link))
        return IsExistingFile(LocalPath(link)) ? ELinkKind::File : ELinkKind::Unknown;
    if (!scheme.empty()) {
        const std::string_view rest = link.substr(scheme.size() + 1);
        if (EqualsNoCase(scheme, "mailto") ? rest.find('@') != std::string_view::npos
                                           : rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/')
            return ELinkKind::Internet;
        return ELinkKind::Unknown;
    }
    return link.size() > 4 && EqualsNoCase(link.substr(0, 4), "www.") ? ELinkKind::Internet : ELinkKind::Unknown;
}

std::string LinkTarget(std::string_view link) {
    // Matches the last test in ClassifyLink; change both together, or a link shown as Internet
    // could reach the desktop without a scheme.
    if (SchemeOf(link).empty() && link.size() > 4 && EqualsNoCase(link.substr(0, 4), "www."))
        return "http://" + std::string(link);
    return std::string(link);
}

std::size_t OpenLinks(const std::vector<std::string>& links, bool allowChoice, CUiPort& ui) {
    std::vector<std::string> chosen = links;
    if (allowChoice && links.size() >= 2) {
        CUiPort::SRowChoice choice;
        const std::string& columns = LoadString(405);
        choice.columns = {{GetField(columns, 1), ParseLeadingInteger(GetField(columns, 3))},
                          {GetField(columns, 2), ParseLeadingInteger(GetField(columns, 4))}};
        const std::string& texts = LoadString(60033);
        choice.checkBoxText = GetField(texts, 1);
        choice.caption = GetField(texts, 2);
        choice.prompt = GetField(texts, 3);
        for (const std::string& link : links) {
            const ELinkKind kind = ClassifyLink(link);
            // The enum's number picks the piece of string 406, so values and pieces must stay in
            // step.
            choice.rows.push_back({link, GetField(LoadString(406), static_cast<int>(kind))});
            choice.rowIcons.push_back(kind == ELinkKind::File       ? "text-x-generic"
                                      : kind == ELinkKind::Internet ? "internet-web-browser"
                                                                    : "dialog-question");
        }
        // No value means cancelled and ends here; an empty selection goes on, opens nothing and
        // shows no message.
        const std::optional<std::vector<std::size_t>> rows = ui.ChooseRows(choice);
        if (!rows)
            return 0;
        chosen.clear();
        for (const std::size_t row : *rows)
            if (row < links.size())
                chosen.push_back(links[row]);
    }
    std::size_t opened = 0;
    std::vector<std::string> missing, failed;
    for (const std::string& link : chosen) {
        // Checked again even after the dialog, because a file may vanish while it is open; without
        // the dialog this is the first check.
        if (NamesLocalFile(link) && !IsExistingFile(LocalPath(link)))
            missing.push_back(link);
        else if (ui.OpenWithDefaultProgram(LinkTarget(link)))
            ++opened;
        else
            failed.push_back(link);
    }
    if (!missing.empty())
        ui.Message(60034, {JoinLines(missing)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    if (!failed.empty())
        ui.Message(60035, {JoinLines(failed)}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return opened;
}

std::size_t OpenLinksOfKeys(const CLinks& store, const std::vector<std::string>& keys, CUiPort& ui) {
    // Items of one author or brand share their links: each key is read once and each link
    // listed once (without regard to case).
    std::vector<std::string> normals;
    for (const std::string& key : keys) {
        std::string normal = NormalizeLinkKey(key);
        if (!normal.empty() && std::find(normals.begin(), normals.end(), normal) == normals.end())
            normals.push_back(std::move(normal));
    }
    std::vector<std::string> found, links;
    store.Read(normals, found);
    std::set<std::string> seen;
    for (std::string& link : found)
        if (seen.insert(LowerCaseText(link)).second)
            links.push_back(std::move(link));
    if (links.empty()) {
        ui.Message(404, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        return 0;
    }
    return OpenLinks(links, true, ui);
}

bool AskAndAddInternetLink(const CLinks& store, const SLinkKeyChoice& title, const std::vector<SLinkKeyChoice>& others,
                           CUiPort& ui) {
    if (title.text.empty())
        return false;
    SInputRequest request;
    request.mode = SInputRequest::InternetLink;
    request.text = ProposedLink(title.text, '_');
    // keys and request.options grow together, the title at 0, so an option's number is an index
    // into keys. With an empty brand and a given author, the author is option 1 and keys[1].
    std::vector<std::string> keys{title.text};
    request.options.push_back(title.header + ": " + title.text);
    for (const SLinkKeyChoice& other : others) {
        if (other.text.empty())
            continue;
        keys.push_back(other.text);
        request.options.push_back(other.header + ": " + other.text);
    }
    const std::optional<SInputResult> answer = ui.AskInput(request);
    if (!answer)
        return false;
    // Option 0, a negative number or one past the end all mean the title.
    const std::string& key =
        answer->option > 0 && static_cast<std::size_t>(answer->option) < keys.size() ? keys[answer->option] : title.text;
    const ELinkAdd result = store.Add(key, answer->text);
    ReportLinkAdd(result, answer->text, store, ui);
    // A link that was already there gives false without a message.
    return result == ELinkAdd::Added;
}

std::size_t ChooseAndAddFileLinks(const CLinks& store, const std::string& title, CUiPort& ui) {
    if (title.empty())
        return 0;
    std::size_t added = 0;
    // Each path is stored on its own, so after a failure the earlier links stay and the later
    // paths are still tried; each failure brings its own message.
    for (const std::string& path : ui.ChooseFilesToOpen(LoadString(402), LoadString(403), std::string())) {
        const ELinkAdd result = store.Add(title, path);
        ReportLinkAdd(result, path, store, ui);
        added += result == ELinkAdd::Added ? 1 : 0;
    }
    return added;
}
