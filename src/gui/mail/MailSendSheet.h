#pragma once

#include <optional>

#include "mail/MailComposer.h"

class QWidget;
class CInvenarioAppCore;
class CUiPort;

// "Send as email message": the message page (recipients typed or picked from the borrowers'
// addresses, the body starting with the default message file, the review box) and the borrowers
// page to choose recipients from. Nothing when cancelled.
std::optional<SMailSendChoice> AskMailSend(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui);
