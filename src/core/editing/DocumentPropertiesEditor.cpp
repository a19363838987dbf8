/*
 * Carries a document's properties through an editable form: the constructor fills it, Validate
 * tidies and checks it, and Apply writes it back. Apply does no checking of its own, so Validate
 * has to succeed first. A copy of the form taken at construction tells Apply what changed, and the
 * new-document flag alters the title, the starting headers and what Apply does at the end.
 */
#include "editing/DocumentPropertiesEditor.h"

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "text/TextHelpers.h"

namespace {

// The header type and the loadLists choice are not compared, so picking another type counts as a
// change only if it alters a header.
bool SameContent(const SDocumentForm& a, const SDocumentForm& b) {
    return a.owner == b.owner && a.currency == b.currency && a.title == b.title &&
           a.picturesFolder == b.picturesFolder && a.referencePattern == b.referencePattern &&
           a.referenceCounter == b.referenceCounter && a.lendDelay == b.lendDelay &&
           a.lendMaxItems == b.lendMaxItems && a.lendWeekEnd == b.lendWeekEnd && a.lendWeekDay == b.lendWeekDay &&
           a.lendNoRules == b.lendNoRules && a.headers == b.headers;
}

}  // namespace

CDocumentPropertiesEditor::CDocumentPropertiesEditor(CInvenarioDoc& doc, bool newDocument)
    : m_doc(doc), m_new(newDocument) {
    const SDocumentProperties& p = doc.Properties();
    m_form.owner = p.owner;
    m_form.currency = p.currency;
    m_form.title = newDocument ? FormatText(LoadString(234), {p.owner}) : p.title;
    m_form.picturesFolder = p.picturesFolder;
    m_form.referencePattern = doc.ReferencePattern();
    m_form.referenceCounter = p.referenceCounter;
    m_form.lendDelay = p.lendDelay;
    m_form.lendMaxItems = p.lendMaxItems;
    m_form.lendWeekEnd = p.lendWeekEnd != 0;
    m_form.lendWeekDay = p.lendWeekDay;
    m_form.lendNoRules = p.lendNoRules != 0;
    // The form holds a run of the document's headers: index 0 here is kFirstHeader there, and
    // ChooseType and Apply use the same shift.
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i)
        m_form.headers[static_cast<std::size_t>(i)] = doc.Headers()[static_cast<std::size_t>(SDocumentForm::kFirstHeader + i)];
    // The copy must come after the fields are filled and before ChooseType can replace the
    // headers.
    m_before = m_form;
    // A new document starts from the Default set; an existing one shows its own headers.
    if (newDocument)
        ChooseType(0);
    else
        m_form.type = SDocumentForm::kCustomType;
}

std::string CDocumentPropertiesEditor::Caption() const {
    return LoadString(m_new ? 235 : 248);
}

void CDocumentPropertiesEditor::OwnerLeft() {
    // For a new document this rebuilds the title from the owner each time, replacing whatever
    // title the form holds.
    if (m_new)
        m_form.title = FormatText(LoadString(234), {m_form.owner});
}

void CDocumentPropertiesEditor::ChooseType(int type) {
    m_form.type = type;
    // The custom type, or one out of range, has no header set, so the current headers stay as they
    // are.
    if (type < 0 || type >= SDocumentForm::kCustomType)
        return;
    const auto set = CInvenarioDoc::HeaderSet(type);
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i)
        m_form.headers[static_cast<std::size_t>(i)] = set[static_cast<std::size_t>(SDocumentForm::kFirstHeader + i)];
}

// The order of the tests decides which field is reported when several are blank; blanks alone
// count as empty.
CDocumentPropertiesEditor::EField CDocumentPropertiesEditor::EmptyField() const {
    if (TrimBlanks(m_form.owner).empty())
        return EField::Owner;
    if (TrimBlanks(m_form.currency).empty())
        return EField::Currency;
    if (TrimBlanks(m_form.title).empty())
        return EField::Title;
    return EField::None;
}

bool CDocumentPropertiesEditor::Validate(CUiPort& ui) {
    // The trimmed values stay in the form even when validation then fails.
    m_form.owner = TrimBlanks(m_form.owner);
    m_form.currency = TrimBlanks(m_form.currency);
    m_form.title = TrimBlanks(m_form.title);
    // An empty folder stays empty rather than turning into "/", which would mean the root.
    if (!m_form.picturesFolder.empty() && m_form.picturesFolder.back() != '/')
        m_form.picturesFolder += '/';
    if (const EField empty = EmptyField(); empty != EField::None) {
        // Which field is empty is said, not left to be guessed.
        ui.Message(60059, {GetField(LoadString(60060), static_cast<int>(empty))}, CUiPort::EButtons::Ok,
                   CUiPort::EIcon::Warning);
        return false;
    }
    for (std::string& header : m_form.headers) {
        header = TrimBlanks(header);
        if (header.empty()) {
            ui.Message(182, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
            return false;
        }
    }
    return true;
}

bool CDocumentPropertiesEditor::Apply() {
    SDocumentProperties& p = m_doc.Properties();
    p.owner = m_form.owner;
    p.currency = m_form.currency;
    p.title = m_form.title;
    m_doc.ShowTitleProperty();
    p.picturesFolder = m_form.picturesFolder;
    p.lendDelay = m_form.lendDelay;
    p.lendMaxItems = m_form.lendMaxItems;
    p.lendWeekEnd = m_form.lendWeekEnd ? 1 : 0;
    p.lendWeekDay = m_form.lendWeekDay;
    p.lendNoRules = m_form.lendNoRules ? 1 : 0;
    p.referenceCounter = m_form.referenceCounter;
    m_doc.SetReferencePattern(m_form.referencePattern);
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i)
        m_doc.SetHeader(SDocumentForm::kFirstHeader + i, m_form.headers[static_cast<std::size_t>(i)]);
    // An existing document is flagged here only when a stored value differs from the copy, so
    // confirming without edits does not trigger this call.
    if (!m_new && !SameContent(m_form, m_before))
        m_doc.SetModifiedFlag();
    if (m_new && m_form.loadLists)
        m_doc.LoadBuiltInLists(m_form.type);
    // True when the headers may differ from those shown before: for a new document in any case,
    // otherwise only after a header edit.
    return m_new || m_form.headers != m_before.headers;
}
