/*
 * Serves both ends of the input dialog: InputTexts gives the words to show for a request's mode,
 * and AcceptInputText decides whether the typed text may close it. Neither keeps any state.
 */
#include "base/InputRequest.h"

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "text/TextHelpers.h"

SInputTexts InputTexts(const SInputRequest& request) {
    // Whatever a mode does not set below keeps its default from SInputTexts.
    SInputTexts texts;
    switch (request.mode) {
        case SInputRequest::EmailAddress:
            texts.caption = LoadString(454);
            // A request without a name gets string 230 in its place, so the prompt has no gap.
            texts.prompt = FormatText(LoadString(455), {request.name.empty() ? LoadString(230) : request.name});
            texts.check1 = LoadString(456);
            texts.check2 = LoadString(60134);
            break;
        case SInputRequest::SenderAddress:  // the user's own address, before the first direct send
            texts.caption = LoadString(60063);
            texts.prompt = LoadString(60064);
            break;
        case SInputRequest::ReassessValues:
            texts.caption = LoadString(452);
            texts.prompt = LoadString(453);
            texts.check1 = LoadString(60135);
            texts.operations = true;
            break;
        case SInputRequest::Find:
            texts.caption = LoadString(458);
            texts.prompt = LoadString(459);
            // One string holds both check box labels, as its fields 1 and 2.
            texts.check1 = GetField(LoadString(460), 1);
            texts.check2 = GetField(LoadString(460), 2);
            break;
        case SInputRequest::Query:
            texts.caption = request.caption;
            texts.prompt = request.prompt.empty() ? LoadString(448) : request.prompt;
            texts.options = !request.options.empty();  // an empty list is no choice to show
            texts.optionsLabel = LoadString(60136);
            break;
        // Any mode without a case of its own gets the link texts, so a new mode needs its own
        // case. A single option is not offered here, while Query shows even one.
        default:
            texts.caption = LoadString(450);
            texts.prompt = LoadString(451);
            // An item's link can be for its title (the first choice), its brand or its author.
            texts.options = request.options.size() > 1;
            texts.optionsLabel = LoadString(60137);
            break;
    }
    return texts;
}

bool AcceptInputText(const SInputRequest& request, const std::string& text, CUiPort& ui) {
    // Empty text is refused without a message, unlike a malformed address.
    if (text.empty())
        return false;
    // A plain plausibility test: both characters must occur somewhere, so a text with "@" but no
    // "." brings up the warning. The other modes accept any text that is not empty.
    if ((request.mode == SInputRequest::EmailAddress || request.mode == SInputRequest::SenderAddress) &&
        (text.find('@') == std::string::npos || text.find('.') == std::string::npos)) {
        ui.Message(457, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    return true;
}
