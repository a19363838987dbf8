#include "filters/FilterPropertiesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/AppSettings.h"
#include "platform/QtText.h"

bool CFilterPropertiesDialog::HasPage(int filterId) {
    return filterId == 6 || filterId == 7 || filterId == 8;
}

CFilterPropertiesDialog::CFilterPropertiesDialog(int filterId, CAppSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("FilterPropertiesSheet"));
    setWindowTitle(LoadQString(850));
    static_cast<void>(filterId);  // 6, 7 and 8 share the page
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ImpExpPage1"));
    auto* csv = new QGroupBox(tr("CSV Import/Export settings"), page);
    m_separator = new QLineEdit(QString::fromStdString(settings.ExpTxtSeparator), csv);
    m_separator->setObjectName(QStringLiteral("SeparatorEdit"));
    auto check = [&](const QString& text, int value, const char* name) {
        auto* box = new QCheckBox(text, csv);
        box->setObjectName(QLatin1String(name));
        box->setChecked(value != 0);
        return box;
    };
    m_quotes = check(tr("Export fields between quotes"), settings.ExpTxtUseQuotes, "QuotesBox");
    m_headers = check(tr("Export field headers on 1st row"), settings.ExpTxtIncHeaders, "HeadersBox");
    m_index = check(tr("Include items index/number"), settings.ExpTxtIncNumbers, "IndexBox");
    m_fixed = check(tr("Use fixed-length columns"), settings.ExpTxtFixedColumns, "FixedBox");
    auto* note = new QLabel(tr("Note: CSV Import requires a particular field order, check an export result to verify order."), csv);
    note->setWordWrap(true);
    auto* form = new QFormLayout(csv);
    form->addRow(tr("Field separator:"), m_separator);
    for (QWidget* box : std::initializer_list<QWidget*>{m_quotes, m_headers, m_index, m_fixed}) form->addRow(box);
    form->addRow(note);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(csv);
    pageLayout->addStretch(1);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(page, tr("CSV + HTML"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

void CFilterPropertiesDialog::Apply() {
    m_settings.ExpTxtSeparator = m_separator->text().toStdString();
    m_settings.ExpTxtUseQuotes = m_quotes->isChecked() ? 1 : 0;
    m_settings.ExpTxtIncHeaders = m_headers->isChecked() ? 1 : 0;
    m_settings.ExpTxtIncNumbers = m_index->isChecked() ? 1 : 0;
    m_settings.ExpTxtFixedColumns = m_fixed->isChecked() ? 1 : 0;
}
