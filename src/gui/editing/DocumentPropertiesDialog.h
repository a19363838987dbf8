/*
 * Declares a sheet that keeps no copy of the properties: the values live in the editor's form, and
 * the members here are the controls that show them.
 */
#pragma once

#include <QDialog>
#include <array>

#include "editing/DocumentPropertiesEditor.h"

class CUiPort;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;

// The document properties sheet: the "Properties" page (`CNewDocPage`) and the "Headers" page
// (`CHeadersPage`) with its type button, over a `CDocumentPropertiesEditor`.
class CDocumentPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    CDocumentPropertiesDialog(CDocumentPropertiesEditor& editor, int startPage, CUiPort& ui, QWidget* parent);

    void TryAccept();
    void ChooseType(int type);
    // `field` is a document field number, not an array index: kFirstHeader gives element 0. The
    // subscript is unchecked, so the number must be below kFirstHeader + kHeaderCount.
    QLineEdit* HeaderEdit(int field) const { return m_headers[static_cast<std::size_t>(field - SDocumentForm::kFirstHeader)]; }
    QLineEdit* OwnerEdit() const { return m_owner; }
    QLineEdit* TitleEdit() const { return m_title; }
    QCheckBox* LoadListsBox() const { return m_loadLists; }
    QToolButton* TypeButton() const { return m_typeButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPropertiesPage();
    QWidget* BuildHeadersPage();
    void ShowHeaders();
    void Collect();

    // Both references must outlive the sheet.
    CDocumentPropertiesEditor& m_editor;
    CUiPort& m_ui;
    QTabWidget* m_pages;
    // These pointers have no value until the page builders run in the constructor; Qt parents own
    // the widgets.
    QLineEdit *m_owner, *m_currency, *m_title, *m_picturesFolder, *m_referencePattern;
    QCheckBox *m_loadLists, *m_weekEnd, *m_noRules;
    QSpinBox *m_counter, *m_delay, *m_maxItems;
    QComboBox* m_weekDay;
    QToolButton* m_typeButton;
    std::array<QLineEdit*, SDocumentForm::kHeaderCount> m_headers{};
};
