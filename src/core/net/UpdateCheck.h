#pragma once

#include <string>

#include "base/UiPort.h"

struct CAppSettings;
class CSettingsStore;

// The update information file as read: the elements MsgType, MsgID, Download, Title, Message and
// Version of its root element.
struct SUpdateInfo {
    std::string msgType, msgId, download, title, message, version;
    bool hasTitle = false, hasVersion = false;
};
SUpdateInfo ParseUpdateInfo(std::string text);

// What the check shows for an answer: nothing (`show` false: the start-up check stays silent),
// or the task dialog with its link (the WebSite button's address) and the message id that its
// "Don't show this message anymore" box records.
struct SUpdateDialog {
    bool show = false;
    CUiPort::STaskDialog dialog;
    std::string link;
    std::string msgId;
};
constexpr int kWebSiteButton = 4;
// `installed` is the running release ("updatedrelease"); `hidden` tells whether the message
// `info.msgId` was silenced before; `webSite` is the maker's page.
SUpdateDialog DecideUpdateDialog(const SUpdateInfo& info, const std::string& installed, bool userStarted, bool hidden,
                                 const std::string& webSite);

// Compares release texts part by part ("7.10" is after "7.9"): numbers as numbers, other parts
// as text without regard to case. Negative, zero or positive like strcmp.
int CompareReleases(const std::string& a, const std::string& b);

// The whole check (command 32824, and at start when the countdown says so): in test mode the
// file beside the program, else the file from UpdateAddress through the network with the proxy
// settings (no address: said when the user asked, silence at start); message 145 when it cannot
// be had; the dialog; the silenced message id and the web site as the user answers.
void RunUpdateCheck(CUiPort& ui, const CAppSettings& settings, CSettingsStore& store, const std::string& programFolder,
                    bool testMode, bool userStarted);
