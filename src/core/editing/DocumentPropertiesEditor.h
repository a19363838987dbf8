#pragma once

#include <array>
#include <string>

class CInvenarioDoc;
class CUiPort;

// The values of the document properties sheet: the properties page and the 21 headers of
// fields 2 (Title) to 22 (Custom1) with the chosen built-in type.
struct SDocumentForm {
    static constexpr int kFirstHeader = 2;
    static constexpr int kHeaderCount = 21;
    static constexpr int kCustomType = 6;

    std::string owner, currency, title, picturesFolder, referencePattern;
    int referenceCounter = 0;
    int lendDelay = 10;
    int lendMaxItems = 0;
    bool lendWeekEnd = true;
    int lendWeekDay = 0;
    bool lendNoRules = false;
    bool loadLists = true;  // new documents: the built-in lists of the type
    int type = kCustomType;  // 0 Default ... 5 Collectible, 6 Custom
    std::array<std::string, kHeaderCount> headers;
};

// One run of the document properties sheet without its widgets.
class CDocumentPropertiesEditor {
public:
    CDocumentPropertiesEditor(CInvenarioDoc& doc, bool newDocument);

    SDocumentForm& Form() { return m_form; }
    bool NewDocument() const { return m_new; }
    // String 235 for a new document, else 248.
    std::string Caption() const;
    // The owner left its box: a new document's title becomes "<owner>'s Invenario".
    void OwnerLeft();
    // A built-in type fills the headers with its set; Custom keeps them.
    void ChooseType(int type);
    // OK: trims the texts, ends a pictures folder with "/", and refuses an empty owner, currency
    // or title (60059, naming the field) or header (182). False keeps the sheet open.
    bool Validate(CUiPort& ui);
    // The first of owner, currency and title left empty (what Validate refused), or none.
    enum class EField { None, Owner, Currency, Title };
    EField EmptyField() const;
    // Writes the form into the document (marked modified when anything changed, for an existing
    // document) and loads a new document's built-in lists. True when the grid's headers must be
    // set again (a header changed, or a new document).
    bool Apply();

private:
    CInvenarioDoc& m_doc;
    bool m_new;
    SDocumentForm m_form;
    SDocumentForm m_before;
};
