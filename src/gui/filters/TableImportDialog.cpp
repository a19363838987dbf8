/*
 * Lets the user set how a text table is split and which field each of its columns goes to, with a
 * preview of the resulting items. The `CTableImportModel` holds the format, the mapping and the
 * parsed table; the controls write to it and are then refilled from it. A change of format refills
 * both the mapping and the preview, since the columns may differ, while a change of one field
 * refills only the preview. The import itself isn't done here: the dialog just accepts, leaving
 * the choices in the model.
 */
#include "filters/TableImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "catalog/InvenarioDoc.h"
#include "desktop/QtText.h"
#include "filters/TableImportCommand.h"

namespace {

// The names are only marked for translation here, as static data is set up before a translator is
// installed; the constructor passes them through `tr`. The first entry is also the one shown when
// the model's separator isn't in the list.
const std::pair<char, const char*> kSeparators[] = {
    {',', QT_TRANSLATE_NOOP("CTableImportDialog", "Comma ( , )")},
    {';', QT_TRANSLATE_NOOP("CTableImportDialog", "Semicolon ( ; )")},
    {'\t', QT_TRANSLATE_NOOP("CTableImportDialog", "Tab")},
    {'|', QT_TRANSLATE_NOOP("CTableImportDialog", "Vertical bar ( | )")}};
// The zero character stands for "no quoting" and goes through the box's data like the others, so
// `FormatChanged` needs no special case for it.
const std::pair<char, const char*> kQuotes[] = {
    {'"', QT_TRANSLATE_NOOP("CTableImportDialog", "Double quote ( \" )")},
    {'\'', QT_TRANSLATE_NOOP("CTableImportDialog", "Single quote ( ' )")},
    {'\0', QT_TRANSLATE_NOOP("CTableImportDialog", "None")}};

// A column's field box: the wheel scrolls the list of columns unless the box has the focus, so
// scrolling through a long file's columns never changes their fields.
class CFieldBox : public QComboBox {
public:
    // `StrongFocus` leaves out focus by wheel, which a combo box accepts by default. Otherwise
    // turning the wheel over a box would focus it and the check in `wheelEvent` would be of no
    // use.
    explicit CFieldBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

}  // namespace

// `model` is kept by reference and changed as the user works, not only on Import, so it must
// outlive the dialog and Cancel doesn't undo the changes made to it here.
CTableImportDialog::CTableImportDialog(CTableImportModel& model, QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_separator(new QComboBox(this)),
      m_quote(new QComboBox(this)),
      m_encoding(new QComboBox(this)),
      m_header(new QCheckBox(tr("The first &row names the columns"), this)),
      m_mapping(new QTableWidget(this)),
      m_saved(new QComboBox(this)),
      m_preview(new QTreeWidget(this)),
      m_counts(new QLabel(this)) {
    setObjectName(QStringLiteral("TableImportDialog"));
    setWindowTitle(tr("Import Table"));
    m_separator->setObjectName(QStringLiteral("TableSeparator"));
    m_quote->setObjectName(QStringLiteral("TableQuote"));
    m_encoding->setObjectName(QStringLiteral("TableEncoding"));
    m_header->setObjectName(QStringLiteral("TableHeader"));
    m_mapping->setObjectName(QStringLiteral("TableMapping"));
    m_saved->setObjectName(QStringLiteral("SavedMappings"));
    m_preview->setObjectName(QStringLiteral("TablePreview"));
    m_counts->setObjectName(QStringLiteral("TableCounts"));
    m_counts->setWordWrap(true);
    // The character is stored as the item's data, so the translated text can change freely;
    // `FillFormat` searches by this data and `FormatChanged` reads it back.
    for (const auto& [separator, name] : kSeparators)
        m_separator->addItem(tr(name), QChar::fromLatin1(separator));
    for (const auto& [quote, name] : kQuotes) m_quote->addItem(tr(name), QChar::fromLatin1(quote));
    for (const std::string& encoding : TableEncodings())
        m_encoding->addItem(QString::fromStdString(encoding));

    auto* format = new QGroupBox(tr("File"), this);
    auto* formatLayout = new QFormLayout(format);
    formatLayout->addRow(tr("&Separator:"), m_separator);
    formatLayout->addRow(tr("&Quote:"), m_quote);
    formatLayout->addRow(tr("&Encoding:"), m_encoding);
    formatLayout->addRow(m_header);

    auto* saved = new QGroupBox(tr("Saved mappings"), this);
    auto* savedLayout = new QHBoxLayout(saved);
    auto* use = new QPushButton(tr("&Use"), saved);
    use->setObjectName(QStringLiteral("UseMapping"));
    auto* save = new QPushButton(tr("Sa&ve Mapping..."), saved);
    save->setObjectName(QStringLiteral("SaveMapping"));
    savedLayout->addWidget(m_saved, 1);
    savedLayout->addWidget(use);
    savedLayout->addWidget(save);

    m_mapping->setColumnCount(3);
    m_mapping->setHorizontalHeaderLabels({tr("Column"), tr("First values"), tr("Field")});
    m_mapping->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_mapping->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_mapping->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_mapping->verticalHeader()->hide();
    m_mapping->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setRootIsDecorated(false);
    m_preview->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_preview->header()->setStretchLastSection(true);
    m_saved->setPlaceholderText(tr("(choose a saved mapping)"));

    auto* mappingLabel = new QLabel(tr("&Columns of the file and the fields they go to:"), this);
    mappingLabel->setBuddy(m_mapping);
    auto* previewLabel = new QLabel(tr("&Preview of the first items:"), this);
    previewLabel->setBuddy(m_preview);
    auto* top = new QHBoxLayout;
    top->addWidget(format);
    top->addWidget(saved, 1, Qt::AlignTop);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("ImportTable"));
    m_import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mappingLabel);
    layout->addWidget(m_mapping, 2);
    layout->addWidget(previewLabel);
    layout->addWidget(m_preview, 2);
    layout->addWidget(m_counts);
    layout->addWidget(buttons);
    resize(900, 640);

    // These are connected after the boxes got their items, because adding the first item already
    // changes the current index and would send a half-filled format to the model.
    for (QComboBox* box : {m_separator, m_quote, m_encoding})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { FormatChanged(); });
    connect(m_header, &QCheckBox::toggled, this, [this] { FormatChanged(); });
    // The tables are refilled only if the model took the mapping; otherwise they still match it as
    // they are.
    connect(use, &QPushButton::clicked, this, [this] {
        if (m_model.UseSavedMapping(m_saved->currentText().toStdString())) {
            FillMapping();
            FillPreview();
        }
    });
    connect(save, &QPushButton::clicked, this, [this] { SaveMapping(); });
    // `FillFormat` suppresses `FormatChanged`, so the mapping and the preview have to be filled
    // explicitly the first time.
    FillFormat();
    FillMapping();
    FillPreview();
}

// Copies the model's format and saved names into the controls. `m_filling` is set meanwhile
// because each setter may emit a change signal, and `FormatChanged` would then write a mix of new
// and old control values back over the model's format.
void CTableImportDialog::FillFormat() {
    m_filling = true;
    const STableFormat& format = m_model.Format();
    // `findData` gives -1 for a character that isn't offered; `max` turns that into 0, so the box
    // shows its first entry instead of nothing.
    m_separator->setCurrentIndex(std::max(0, m_separator->findData(QChar::fromLatin1(format.separator))));
    m_quote->setCurrentIndex(std::max(0, m_quote->findData(QChar::fromLatin1(format.quote))));
    // The box isn't editable, so a name that isn't in its list leaves the current choice
    // unchanged.
    m_encoding->setCurrentText(QString::fromStdString(format.encoding));
    m_header->setChecked(format.header);
    m_saved->clear();
    for (const std::string& name : m_model.SavedMappingNames())
        m_saved->addItem(QString::fromStdString(name));
    m_saved->setCurrentIndex(-1);  // none is in use until the user chooses one
    m_filling = false;
}

// Handles a change in any of the four format controls by sending all of them to the model
// together.
void CTableImportDialog::FormatChanged() {
    if (m_filling)
        return;
    // Starting from the model's format keeps any setting that has no control here.
    STableFormat format = m_model.Format();
    format.separator = m_separator->currentData().toChar().toLatin1();
    format.quote = m_quote->currentData().toChar().toLatin1();
    format.encoding = m_encoding->currentText().toStdString();
    format.header = m_header->isChecked();
    m_model.SetFormat(format);
    // The mapping is refilled after `SetFormat` because another separator can change the number of
    // columns: a line "a;b,c" is two columns by comma and also two by semicolon, but "a;b;c" is
    // one by comma and three by semicolon.
    FillMapping();
    FillPreview();
}

// Rebuilds one row per column of the table, with a new field box in each. Boxes from an earlier
// call are replaced, so no pointer to one may be kept across calls.
void CTableImportDialog::FillMapping() {
    const auto& headers = m_model.Document().Headers();
    m_mapping->setRowCount(static_cast<int>(m_model.Table().columns));
    for (std::size_t column = 0; column < m_model.Table().columns; ++column) {
        const int row = static_cast<int>(column);
        m_mapping->setItem(row, 0, new QTableWidgetItem(OneLineQ(m_model.ColumnName(column))));
        m_mapping->setItem(row, 1, new QTableWidgetItem(OneLineQ(m_model.FirstValues(column))));
        auto* field = new CFieldBox(m_mapping);
        field->setObjectName(QStringLiteral("FieldOfColumn%1").arg(column + 1));
        // "(ignore)" has to stay the first item: index 0 is also the fallback below for a column
        // whose field isn't offered.
        field->addItem(tr("(ignore)"), kIgnoredColumn);
        for (int f = 0; f < kFieldCount; ++f)
            if (f != kFieldLendState)  // the lend state follows from the lend dates
                field->addItem(OneLineQ(headers[static_cast<std::size_t>(f)]), f);
        // The choice is set before the signal is connected, so filling the table neither calls
        // `SetField` nor refreshes the preview once per column.
        field->setCurrentIndex(std::max(0, field->findData(m_model.Mapping()[column])));
        // `column` is captured by value, so each box keeps its own. Only the preview is refilled:
        // calling `FillMapping` here would replace the very box whose signal is being handled.
        connect(field, &QComboBox::currentIndexChanged, this, [this, field, column] {
            m_model.SetField(column, field->currentData().toInt());
            FillPreview();
        });
        m_mapping->setCellWidget(row, 2, field);
    }
}

// Shows the model's first items with only the fields that some column is mapped to, then the
// counts, and enables Import by them.
void CTableImportDialog::FillPreview() {
    const STablePreview preview = m_model.Preview();
    // Fields are collected in field order, not in the order of the file's columns, and once each
    // even if two columns share one. Columns mapped to 2, ignored and 0 give `shown` = {0, 2}.
    std::vector<int> shown;
    for (int field = 0; field < kFieldCount; ++field)
        if (std::find(m_model.Mapping().begin(), m_model.Mapping().end(), field) != m_model.Mapping().end())
            shown.push_back(field);
    QStringList labels;
    for (const int field : shown)
        labels << OneLineQ(m_model.Document().Headers()[static_cast<std::size_t>(field)]);
    m_preview->clear();
    // At least one column is kept when nothing is mapped, and the count is set on each call so
    // that columns of an earlier, wider mapping don't remain.
    m_preview->setColumnCount(std::max<int>(1, static_cast<int>(labels.size())));
    m_preview->setHeaderLabels(labels);
    for (const auto& item : preview.items) {
        auto* row = new QTreeWidgetItem(m_preview);
        // `i` is the column on screen and `shown[i]` the field number that indexes the item: with
        // {0, 2}, screen column 1 shows field 2.
        for (std::size_t i = 0; i < shown.size(); ++i)
            row->setText(static_cast<int>(i), OneLineQ(item[static_cast<std::size_t>(shown[i])]));
    }
    const STableImportCounts& counts = preview.counts;
    QString text = tr("Rows: %1, items: %2, rows without a title (skipped): %3.")
                       .arg(counts.rows)
                       .arg(counts.items)
                       .arg(counts.emptyTitles);
    // The copy lets the skipped rows be cleared for the description without touching the real
    // counts, which are still needed for the Import button.
    STableImportCounts problems = counts;
    problems.emptyTitles = 0;  // said above
    const std::string more = DescribeTableImportProblems(problems);
    if (!more.empty())
        text += QLatin1Char('\n') + QString::fromStdString(more).trimmed();
    m_counts->setText(text);
    m_import->setEnabled(counts.items > 0);  // nothing to import: the format or the mapping is wrong
    // The last column is left out because it stretches over the remaining width. The others fit
    // their contents up to 240 pixels: one needing 400 gets 240, one needing 90 keeps 90.
    for (int column = 0; column < m_preview->columnCount() - 1; ++column) {
        m_preview->resizeColumnToContents(column);
        m_preview->setColumnWidth(column, std::min(m_preview->columnWidth(column), 240));
    }
}

// Asks for a name and saves the current mapping under it. Cancelling, a blank name, or declining
// to replace a mapping returns before anything is saved.
void CTableImportDialog::SaveMapping() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save Mapping"), tr("&Name of the mapping:"),
                                               QLineEdit::Normal, m_saved->currentText(), &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    const std::vector<std::string> names = m_model.SavedMappingNames();
    // Case and outer spaces are ignored, so typing " books " asks before replacing "Books".
    const bool taken = std::any_of(names.begin(), names.end(), [&](const std::string& saved) {
        return QString::fromStdString(saved).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
    // No is the default button, so pressing Enter by habit doesn't overwrite a mapping.
    if (taken &&
        QMessageBox::question(this, windowTitle(),
                              tr("A mapping named \"%1\" exists. Replace it?").arg(name.trimmed()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!m_model.SaveMapping(name.toStdString())) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The mapping could not be saved under \"%1\".").arg(name));
        return;
    }
    // The list is read again from the model to include the new name. This clears the selection, so
    // the name can only be chosen afterwards.
    FillFormat();
    m_saved->setCurrentText(name.trimmed());
}
