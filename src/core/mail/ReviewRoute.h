#pragma once

#include <string>

struct SMailMessage;

// What the desktop offers for showing a message before it goes: the xdg-email tool, and the
// desktop entries (such as "thunderbird.desktop") that open message files (message/rfc822) and
// mailto: addresses. Empty names: no program for that.
struct SMailDesktop {
    bool xdgEmail = false;
    std::string messageFileProgram;
    std::string mailtoProgram;
};

// How a message is handed to the user's mail program for review.
enum class EReviewRoute {
    MessageFile,          // the whole message file, opened with the program for message files
    XdgEmail,             // xdg-email with subject, body, recipients and attachments
    XdgEmailAttachByHand, // the same, but the program takes no attachments from it: say so
    None,                 // no program can show it
};

// A message with attachments goes as a whole message file when a program opens such files (a
// mailto: address cannot carry files for most programs); else through xdg-email, which hands
// attachments only to the programs it knows (Thunderbird, Evolution, KMail, Claws Mail). A
// message without attachments goes through xdg-email, or as a message file without it. An HTML
// body, or one too long for a command line, goes as a message file.
EReviewRoute ChooseReviewRoute(const SMailMessage& message, bool hasAttachments, const SMailDesktop& desktop);

// Whether xdg-email hands files to the program of this desktop entry.
bool MailtoProgramTakesAttachments(const std::string& desktopEntry);
