/*
 * Builds a list dialog from a description of its caption, columns, rows and icons, and reports
 * which rows were picked. The rows are added in the order given and never sorted, so a row's
 * position in the tree is also its index in choice.rows. OK and a double-click both go through
 * TryAccept, which refuses an empty choice. The caller reads Chosen afterwards, while the dialog
 * still exists.
 */
#include "links/OpenLinksDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

COpenLinksDlg::COpenLinksDlg(const CUiPort::SRowChoice& choice, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_all(new QCheckBox(QString::fromStdString(choice.checkBoxText), this)) {
    setObjectName(QStringLiteral("OpenLinksDialog"));
    setWindowTitle(QString::fromStdString(choice.caption));
    auto* prompt = new QLabel(QString::fromStdString(choice.prompt), this);
    prompt->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("Links"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setUniformRowHeights(true);  // thousands of results stay quick
    QStringList titles;
    for (const auto& column : choice.columns) titles << QString::fromStdString(column.first);
    m_list->setHeaderLabels(titles);
    int width = 0;
    for (int c = 0; c < static_cast<int>(choice.columns.size()); ++c) {
        m_list->setColumnWidth(c, choice.columns[static_cast<std::size_t>(c)].second);
        width += choice.columns[static_cast<std::size_t>(c)].second;
    }
    // The items are created without a parent and added in one call, which spares the tree an
    // update for each row; it then owns them.
    QList<QTreeWidgetItem*> items;
    for (std::size_t r = 0; r < choice.rows.size(); ++r) {
        const auto& row = choice.rows[r];
        QStringList texts;
        for (const std::string& text : row) texts << QString::fromStdString(text);
        auto* item = new QTreeWidgetItem(texts);
        // Tooltips show the full text where a column is too narrow. value() gives an empty string
        // for a row without cells.
        item->setToolTip(0, texts.value(0));
        if (texts.size() > 1)
            item->setToolTip(1, texts.value(1));
        // The icon list may be shorter than the rows; the rest get no icon. The icon goes into the
        // second column, or the first when the row has only one cell.
        if (r < choice.rowIcons.size())
            item->setIcon(texts.size() > 1 ? 1 : 0, QIcon::fromTheme(QString::fromStdString(choice.rowIcons[r])));
        items << item;
    }
    m_list->addTopLevelItems(items);
    if (!items.isEmpty())
        m_list->setCurrentItem(items.front());  // selected: Return takes the first result
    m_all->setObjectName(QStringLiteral("AllLinks"));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { TryAccept(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COpenLinksDlg::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_all);
    layout->addWidget(buttons);
    // Columns of 200 and 300 pixels give a width of 560, while 100 and 150 would give 310 and are
    // raised to 480.
    resize(std::max(width + 60, 480), 360);
}

// With no row selected and the box unchecked nothing happens and the dialog stays open.
void COpenLinksDlg::TryAccept() {
    if (m_all->isChecked() || !m_list->selectedItems().isEmpty())
        accept();
}

// The check box overrides the selection and returns every row. The indexes come out in ascending
// order, not in the order of the clicks.
std::vector<std::size_t> COpenLinksDlg::Chosen() const {
    std::vector<std::size_t> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_all->isChecked() || m_list->topLevelItem(i)->isSelected())
            rows.push_back(static_cast<std::size_t>(i));
    return rows;
}
