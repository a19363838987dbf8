/*
 * Lists the loans of several catalogues in one table and passes the chosen ones back to the
 * catalogue they came from. Reload collects and sorts m_loans, and Fill turns it into rows that
 * each carry their index into it. The selection handlers use that index to find the loan again, so
 * m_loans must not be changed without a Fill after it. A loan's source number is in turn an index
 * into m_documents.
 */
#include "lending/LoansDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Colours.h"
#include "settings/AppSettings.h"
#include "app/InvenarioAppCore.h"
#include "catalog/InvenarioDoc.h"
#include "mail/MailCommandsUi.h"
#include "view/ReportSampleView.h"

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The document views are kept as plain pointers and the application and port as references, so
// they must outlive the dialog.
CLoansDialog::CLoansDialog(std::vector<SLoansDocument> documents, CInvenarioAppCore& app, CUiPort& ui,
                           const CDateTime& today, QWidget* parent)
    : QDialog(parent), m_documents(std::move(documents)), m_app(app), m_ui(ui), m_today(today),
      m_list(new QTreeWidget(this)), m_return(new QPushButton(tr("&Return"), this)),
      m_remind(new QPushButton(tr("Re&mind"), this)) {
    setObjectName(QStringLiteral("LoansDialog"));
    setWindowTitle(tr("Loans"));
    resize(820, 420);
    m_list->setObjectName(QStringLiteral("LoansList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({tr("Days late"), tr("Title"), tr("Borrower"), tr("Lent on"), tr("Due on"), tr("Catalogue")});
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setSortIndicatorShown(true);
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_return->setObjectName(QStringLiteral("ReturnLoans"));
    m_remind->setObjectName(QStringLiteral("RemindLoans"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_return, QDialogButtonBox::ActionRole);
    buttons->addButton(m_remind, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_return, &QPushButton::clicked, this, &CLoansDialog::ReturnChosen);
    connect(m_remind, &QPushButton::clicked, this, &CLoansDialog::RemindChosen);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CLoansDialog::UpdateButtons);
    // The dialog opens on days late, descending. A click on Title sorts it ascending, a second
    // click descending, and a click back on days late starts descending again.
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        const auto column = static_cast<ELoanColumn>(section);
        // A second click turns the order round; a new column starts from its natural order.
        m_ascending = column == m_column ? !m_ascending : column != ELoanColumn::DaysLate;
        // Set only after the comparison above, which needs the previous column; otherwise every
        // click would count as a second one.
        m_column = column;
        SortLoans(m_loans, m_column, m_ascending);
        Fill();
    });
    Reload();
    // The widths are taken from the contents, so this has to follow the first Reload.
    for (int column = 0; column < kLoanColumnCount; ++column) m_list->resizeColumnToContents(column);
}

// Collects everything afresh from the documents but keeps the current sort column and direction.
// The sources are pushed in the order of m_documents, which is what lets loan.source index that
// vector.
void CLoansDialog::Reload() {
    std::vector<SLoanSource> sources;
    for (const SLoansDocument& document : m_documents) sources.push_back({&document.view->Grid().Document(), document.path});
    m_loans = CollectLoans(sources, m_today);
    SortLoans(m_loans, m_column, m_ascending);
    Fill();
}

// Rebuilds the rows from m_loans in its present order; the tree itself doesn't sort. The old
// selection is lost with the old rows.
void CLoansDialog::Fill() {
    m_list->clear();
    const CAppSettings& settings = m_app.Settings();
    for (std::size_t i = 0; i < m_loans.size(); ++i) {
        const SLoan& loan = m_loans[i];
        auto* row = new QTreeWidgetItem(m_list);
        for (int column = 0; column < kLoanColumnCount; ++column)
            row->setText(column, Q(LoanCellText(loan, static_cast<ELoanColumn>(column))));
        // Replaces the day count written by the loop above, so this must come after it.
        if (loan.state == 1)
            row->setText(0, tr("reserved"));
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        // The index into m_loans, valid until that vector is sorted or collected again; both are
        // followed by a Fill.
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        // The grid's lend colours.
        const unsigned colour = loan.state == 3 ? settings.colorElmtLate
                                : loan.state == 1 ? settings.colorElmtReserv
                                                  : settings.colorElmtLend;
        for (int column = 0; column < kLoanColumnCount; ++column) row->setForeground(column, ToQColor(colour));
    }
    m_list->header()->setSortIndicator(static_cast<int>(m_column), m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Nothing is selected after a rebuild, so this disables both buttons.
    UpdateButtons();
}

// Groups the selected items by catalogue and drops those below the given state. The result has one
// entry per document, empty ones included, so its index matches m_documents. With two documents, a
// reserved item (1) chosen in the first and a late one (3) in the second, a minimum of 2 gives an
// empty first group and one item in the second.
std::vector<std::vector<const CInvenarioRecord*>> CLoansDialog::ChosenItemsBySource(int minimumState) const {
    std::vector<std::vector<const CInvenarioRecord*>> items(m_documents.size());
    for (const QTreeWidgetItem* row : m_list->selectedItems()) {
        const SLoan& loan = m_loans[row->data(0, Qt::UserRole).toULongLong()];
        if (loan.state >= minimumState)
            items[static_cast<std::size_t>(loan.source)].push_back(loan.item);
    }
    return items;
}

// Takes reserved items as well as lent ones, with one ReturnItems call for each catalogue
// concerned. The list is collected again only after the last call, so it shows the state they
// leave behind.
void CLoansDialog::ReturnChosen() {
    const auto chosen = ChosenItemsBySource(1);
    for (std::size_t source = 0; source < chosen.size(); ++source)
        if (!chosen[source].empty())
            m_documents[source].view->ReturnItems(chosen[source]);
    Reload();
}

void CLoansDialog::RemindChosen() {
    const auto chosen = ChosenItemsBySource(2);  // reserved items are not due yet
    for (std::size_t source = 0; source < chosen.size(); ++source)
        if (!chosen[source].empty())
            SendLateRemindersFor(m_documents[source].view->Grid(), m_app, m_ui, chosen[source]);
}

// Return needs any selected row, Remind at least one in state 2 or above. A mixed selection
// enables both, and RemindChosen then leaves the reserved items out.
void CLoansDialog::UpdateButtons() {
    bool any = false, due = false;
    for (const QTreeWidgetItem* row : m_list->selectedItems()) {
        any = true;
        due = due || m_loans[row->data(0, Qt::UserRole).toULongLong()].state >= 2;
    }
    m_return->setEnabled(any);
    m_remind->setEnabled(due);
}
