/*
 * Picks how a message is shown for review from what the desktop offers and what the message holds;
 * it only returns the choice and opens nothing itself.
 */
#include "mail/ReviewRoute.h"

#include "mail/MailMessage.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kMaxArgument = 100 * 1024;  // below the system's limit of one argument

}  // namespace

bool MailtoProgramTakesAttachments(const std::string& desktopEntry) {
    // Searching inside the lower-cased entry also finds longer names: "org.kde.kmail2.desktop"
    // matches "kmail".
    const std::string name = ToLowerAscii(desktopEntry);
    for (const char* known : {"thunderbird", "icedove", "seamonkey", "evolution", "kmail", "claws-mail"})
        if (name.find(known) != std::string::npos)
            return true;
    return false;
}

EReviewRoute ChooseReviewRoute(const SMailMessage& message, bool hasAttachments, const SMailDesktop& desktop) {
    const bool messageFile = !desktop.messageFileProgram.empty();
    // The size counts bytes, not characters, and a body of exactly 102400 bytes is already too
    // long.
    const bool asArguments = desktop.xdgEmail && !IsHtmlBody(message.body) && message.body.size() < kMaxArgument;
    if (!asArguments)
        return messageFile ? EReviewRoute::MessageFile : EReviewRoute::None;
    if (!hasAttachments)
        return EReviewRoute::XdgEmail;
    if (messageFile)
        return EReviewRoute::MessageFile;
    return MailtoProgramTakesAttachments(desktop.mailtoProgram) ? EReviewRoute::XdgEmail
                                                                : EReviewRoute::XdgEmailAttachByHand;
}
