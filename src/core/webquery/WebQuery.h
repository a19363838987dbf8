#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "webquery/QueryDescriptions.h"
#include "webquery/WebQueryState.h"

struct CAppSettings;
class CUiPort;

// The two phases of a website query for one site section of the description file: the search
// page with the user's choice among its results, then one result's detail page turned into an
// `item` element with its picture and links.
class CWebQuery {
public:
    // Reads the description file of `configFolder` (ends with "/"); `now` names saved pages and
    // gives the current year.
    CWebQuery(const CAppSettings& settings, CUiPort& ui, std::string configFolder, const SWebQueryState& state,
              const CDateTime& now);

    const CQueryDescriptions& Descriptions() const { return m_descriptions; }
    // Reads another description file (a draft being tried); false when it cannot be read.
    bool LoadDescriptions(const std::string& path);
    static std::string DescriptionPath(const std::string& configFolder);

    enum EListResult { kListFilled = 1, kListCancelled = 2, kListDescriptionError = -1 };
    // The query phase: the search dialog, the search page, the checks and the results choice.
    // The chosen titles and links are appended to the lists.
    int QueryList(const std::string& section, std::vector<std::string>& titles, std::vector<std::string>& links,
                  bool showErrors);

    // What a detail run gives: the element (when count > 0), the count of item, picture and
    // links, and the links stored.
    struct SDetail {
        int count = 0;
        std::string element;
        std::string title;
        std::vector<std::string> links;
    };
    // The detail phase for one result's address: the page, the values, the validation
    // question, the picture downloaded into `picturesFolder`, and the links added under the
    // item's title in `linksFile` (none when it is empty).
    SDetail QueryDetail(const std::string& section, const std::string& url, const std::string& picturesFolder,
                        const std::string& linksFile, bool showErrors);

    // Downloads a result's picture into the pictures folder under a free name made of the title
    // (never over a file, never through a link); the name, or empty when none was saved (the
    // settings' ImpWebCopyPic off, no folder, or the download failed).
    std::string SavePicture(const std::string& title, const std::string& address, const std::string& picturesFolder);

    // Makes a site ready for the requests that follow: its key put into its addresses, its
    // User-Agent used by the transfers. False (after saying why when `showErrors`) when the site
    // cannot be asked yet: a key or the contact address it needs is not given.
    bool UseSite(struct SSiteDescription& site, bool showErrors);

    // Downloads a page (kept in the configuration folder in verbose or save-pages mode); false
    // when the transfer failed, after saying why when `showErrors`.
    bool Fetch(const std::string& title, const std::string& url, const std::string& savePath, std::string& page,
               bool showErrors);

private:
    // One transfer under the settings' limits; a picture (larger than a page) gets four times
    // the time.
    bool Transfer(class CWebGrab& grab, const std::string& url, std::string& page, const std::string& savePath,
                  bool picture = false);
    void ShowStepError(const std::string& title, int step, bool showErrors);
    std::string SavePath(const std::string& section, const char* phase, const std::string& mode) const;
    void ShowSavedPage(const std::string& path, const std::string& page);
    void Verbose(const std::string& text);

    const CAppSettings& m_settings;
    CUiPort& m_ui;
    std::string m_configFolder;
    SWebQueryState m_state;
    CDateTime m_now;
    CQueryDescriptions m_descriptions;
    std::string m_userAgent;  // the current site's; empty: the program's usual one
};

// The name a result's picture is saved under: the title made a file name, with the extension
// of the last path segment of the address (decoded, made a file name too), so that no address
// can lead the file out of the pictures folder. Empty when no name can be made.
std::string WebPictureName(const std::string& title, const std::string& address);

// One transfer of a site's page or picture with the user's proxy, under the network limits of the
// settings (a picture, larger than a page, gets four times the time); `status` shows it and may
// cancel it, `savePath` keeps the reply in a file as well.
bool GetSiteReply(class CWebGrab& grab, const std::string& url, std::string& reply, const CAppSettings& settings,
                  const std::string& userAgent, bool picture, CUiPort* status, const std::string& savePath = {});

// Keeps a picture downloaded from `address` in the pictures folder under a free name made by
// WebPictureName; the name, or empty when nothing was written.
std::string KeepWebPicture(const std::string& title, const std::string& address, const std::string& bytes,
                           const std::string& picturesFolder);

// The name messages give a run: "IMPWEB:" and the section as the caller wrote it.
std::string WebQueryRunTitle(const std::string& section);

// The search address of a site for the user's keywords: urlquery with "%1" replaced by the
// keywords (each word percent-encoded, the words joined by the site's blank text), followed by
// the value of the chosen option (-1 for none).
std::string SearchAddress(const struct SSiteDescription& site, std::string_view keywords, int option);

// Whether an address may be fetched: http and https only.
bool IsWebAddress(const std::string& address);
