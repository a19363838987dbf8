#pragma once

#include <string>

// Puts the window into a language the program carries ("de", "fr", "es"; "en" for English):
// the numbered texts, the widgets' own texts and the command table's menu texts, and Qt's own
// dialogs and buttons through Qt's translations. Done once at start, before the first widget;
// tests call it again to walk the window in each language. False when the language's widget
// texts could not be loaded (the window then stays English throughout).
bool ApplyWindowLanguage(const std::string& language);
