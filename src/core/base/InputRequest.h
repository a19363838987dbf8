#pragma once

#include <string>
#include <vector>

class CUiPort;

// What the generic input dialog asks, by mode, and what it gives back.
struct SInputRequest {
    enum EMode : int { EmailAddress = 1, InternetLink = 2, ReassessValues = 3, Find = 4, Query = 5, SenderAddress = 6 };
    int mode = InternetLink;
    std::string caption;  // the caller's own (query mode), else the mode's
    std::string prompt;   // the caller's own (query mode), else the mode's
    std::string name;     // the borrower whose address is missing (e-mail mode)
    std::string text;     // the text the edit starts with
    std::vector<std::string> options;  // the query options; in the link mode, what the link is for
    int iconIndex = 0;                 // the query icon
    bool check1 = false, check2 = false;  // how the check boxes start
};

struct SInputResult {
    std::string text;
    bool check1 = false;
    bool check2 = false;
    int operation = 0;  // reassess: 0 Add, 1 Multiply
    int option = -1;    // the chosen option (query, link), -1 for none
};

// The texts a mode shows: caption, prompt and the labels of the two check boxes (empty when the
// box is hidden), and whether the Add/Multiply buttons and the query options show.
struct SInputTexts {
    std::string caption, prompt, check1, check2;
    bool operations = false;
    bool options = false;
    std::string optionsLabel;
};
SInputTexts InputTexts(const SInputRequest& request);

// Whether OK may close the dialog: an empty text stays without a word; the e-mail modes need both
// "@" and "." in the text, else message 457.
bool AcceptInputText(const SInputRequest& request, const std::string& text, CUiPort& ui);
