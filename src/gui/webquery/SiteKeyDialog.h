#pragma once

#include <optional>
#include <string>

struct SSiteDescription;
class QWidget;

// Asks for the key a site's description says it needs (its label as the prompt), typed hidden
// as a password is; nothing when the user cancels. An empty answer forgets the key.
std::optional<std::string> AskSiteKey(QWidget* parent, const SSiteDescription& site);
