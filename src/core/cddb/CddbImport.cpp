/*
 * Turns the acquired discs into XML elements for new items in one pass over the server.
 * BuildCddbItems checks the server's status, then for each disc sends a query, reads the first
 * match and has CddbItemElement fill the element template. A disc without a match is either
 * described from its TOC alone or left out, as the settings say. A failure on the way drops the
 * elements built so far.
 */
#include "cddb/CddbImport.h"

#include <cstdio>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "cddb/CddbClient.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

std::string Number(const char* format, long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// A null `record` means the server knew no match: texts and counts then come from the TOC, the
// position and the current year.
std::string CddbItemElement(const SCddbDisc& disc, const SCddbRecord* record, int position, int defaultTrackMinutes,
                            const CDateTime& today) {
    std::string title, genre, artist, year, time, chapters, tracks;
    if (record) {
        title = record->title;
        genre = record->genre;
        artist = record->artist;
        year = Number("%d", record->year);
        time = ClockText(record->discLength);
        chapters = Number("%d", static_cast<long>(record->trackTitles.size()));
        for (std::size_t i = 0; i < record->trackTitles.size(); ++i)
            tracks += Number("%02d", static_cast<long>(i + 1)) + " - " + record->trackTitles[i] + " (" +
                      TrackLengthText(disc.toc, static_cast<int>(i + 1), defaultTrackMinutes) + ")\r\n";
    } else {
        // The position counts matched discs too: if only the third disc is unknown, it is still
        // "CD 003".
        title = Number("CD %03d", position);
        genre = artist = LoadString(230);
        year = Number("%d", today.Year());
        // The last TOC entry is the lead-out, so its time serves as the disc's length.
        time = ClockText(disc.toc.empty() ? 0 : disc.toc.back().Seconds());
        // The lead-out is no track: 13 entries make 12 tracks. The test for empty keeps the
        // unsigned size from wrapping below zero.
        const long count = disc.toc.empty() ? 0 : static_cast<long>(disc.toc.size() - 1);
        chapters = Number("%d", count);
        for (int i = 1; i <= count; ++i) {
            char line[128];  // string 844, the program's own: "%02d - Title %02d (%s)"
            std::snprintf(line, sizeof line, LoadString(844).c_str(), i, i,
                          TrackLengthText(disc.toc, i, defaultTrackMinutes).c_str());
            tracks += std::string(line) + "\r\n";
        }
    }
    std::string element = LoadString(843);
    // In this order, each at every place; values escaped, so no value can make a later tag.
    const std::pair<const char*, const std::string*> tags[] = {
        {"&title", &title}, {"&genre", &genre},   {"&artist", &artist}, {"&year", &year},
        {"&time", &time},   {"&date", nullptr},   {"&chap", &chapters}, {"&tracks", &tracks},
    };
    // Fills "&date", the one tag whose value in the table is null.
    const std::string date = today.DateText();
    for (const auto& [tag, value] : tags)
        ReplaceAll(element, tag, CXmlNavigator::EscapeAttribute(value ? *value : date));
    return element;
}

SCddbBuild BuildCddbItems(const std::vector<SCddbDisc>& discs, CCddbClient& client, const CAppSettings& settings,
                          const CDateTime& today, CUiPort& ui) {
    SCddbBuild build;
    // A cancelled command ends without a message, as the user already knows. The matches gathered
    // so far stay in the result; only the elements are cleared.
    auto failed = [&] {
        if (!client.WasCancelled())
            ui.ShowMessage({0, client.LastError(), CUiPort::EButtons::Ok, CUiPort::EIcon::Error});
        build.elements.clear();
        build.completed = false;
        return build;
    };
    std::map<std::string, std::string> status;
    const bool answered = client.Status(status);
    if (!answered && client.TransferFailed())
        return failed();  // no server there (or cancelled): its reason, nothing to retry
    // A reply that does not parse and one that reports no users or entries are treated alike: the
    // user decides. Retry carries on with the discs; any other answer ends the pass.
    if ((!answered || !CddbStatusLooksUsable(status)) &&
        ui.Message(845, {}, CUiPort::EButtons::RetryCancel, CUiPort::EIcon::Warning) != CUiPort::EAnswer::Retry) {
        build.completed = false;
        return build;
    }
    // Shown from three discs on. Once started, every way out must end it, and the failure paths do
    // so before their message appears.
    const bool progress = discs.size() > 2;
    if (progress)
        ui.ProgressStart(static_cast<long long>(discs.size()));
    int position = 0;
    for (const SCddbDisc& disc : discs) {
        ++position;
        std::vector<SCddbMatch> matches;
        if (!client.Query(disc.discId, disc.toc, matches)) {
            if (progress)
                ui.ProgressEnd();
            return failed();
        }
        // Stored for each answered query, even when empty, so matches[i] belongs to discs[i]. The
        // elements have no such pairing, because an unknown disc may add none.
        build.matches.push_back(matches);
        if (!matches.empty()) {
            SCddbRecord record;
            // Asks with the match's own id, which can differ from the disc's when the server
            // offers a similar disc.
            if (!client.Read(matches.front().category, matches.front().discId, record)) {
                if (progress)
                    ui.ProgressEnd();
                return failed();
            }
            build.elements.push_back(CddbItemElement(disc, &record, position, settings.ImpCddbDefLength, today));
        } else if (settings.ImpCddbCreateAlways) {
            build.elements.push_back(CddbItemElement(disc, nullptr, position, settings.ImpCddbDefLength, today));
        }
        if (progress)
            ui.ProgressStep();
    }
    if (progress)
        ui.ProgressEnd();
    return build;
}
