/*
 * Builds a one-line input dialog whose caption, prompt, check boxes and extra controls all depend
 * on the request. The constructor creates every control and hides those the request's texts leave
 * empty or switch off, so the other methods can read any of them without a null check. OK goes
 * through `TryAccept`, which closes the dialog only if `AcceptInputText` agrees. `Result` then
 * reads the values straight from the controls.
 */
#include "editing/InputDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <iterator>

#include "commands/CommandActions.h"

namespace {

// The image of each mode: a letter for the e-mail address, a link, a calculator for the
// reassessment, a magnifier for Find; a query shows the caller's choice of the query images (a
// person, a web site, a DVD site, an auction site, a search).
const char* InputImage(const SInputRequest& request) {
    // The order is the meaning of `iconIndex`: 0 gives "system-users", 2 gives "drive-optical".
    // Reordering the names changes the image of callers that pass a number.
    static const char* const kQueryImages[] = {"system-users", "internet-web-browser", "drive-optical",
                                               "applications-internet", "edit-find"};
    switch (request.mode) {
        case SInputRequest::EmailAddress:
        case SInputRequest::SenderAddress:
            return "mail-message-new";
        case SInputRequest::ReassessValues:
            return "accessories-calculator";
        case SInputRequest::Find:
            return "edit-find";
        case SInputRequest::Query:
            // The size is cast to int so that a negative index is compared as signed. Both -1 and
            // 5 fall outside 0 to 4 and give "edit-find".
            return request.iconIndex >= 0 && request.iconIndex < static_cast<int>(std::size(kQueryImages))
                       ? kQueryImages[request.iconIndex]
                       : "edit-find";
        default:
            return "emblem-symbolic-link";
    }
}

}  // namespace

// The request is copied, so the caller's may go away, but `ui` is kept by reference and must
// outlive the dialog.
CInputDlg::CInputDlg(const SInputRequest& request, CUiPort& ui, QWidget* parent)
    : QDialog(parent),
      m_request(request),
      m_ui(ui),
      m_text(new QLineEdit(QString::fromStdString(request.text), this)),
      m_check1(new QCheckBox(this)),
      m_check2(new QCheckBox(this)),
      m_add(new QPushButton(tr("&Add"), this)),
      m_multiply(new QPushButton(tr("&Multiply"), this)),
      m_options(new QComboBox(this)) {
    setObjectName(QStringLiteral("InputDialog"));
    const SInputTexts texts = InputTexts(request);
    setWindowTitle(QString::fromStdString(texts.caption.empty() ? std::string("Invenario") : texts.caption));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("InputImage"));
    icon->setProperty("image", QLatin1String(InputImage(request)));
    icon->setPixmap(CommandIcon(InputImage(request)).pixmap(32, 32));
    auto* prompt = new QLabel(QString::fromStdString(texts.prompt), this);
    prompt->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("InputText"));
    m_check1->setText(QString::fromStdString(texts.check1));
    // A hidden box still takes its state from the request below, so `Result` returns the request's
    // own value for a box the user never saw.
    m_check1->setVisible(!texts.check1.empty());
    m_check2->setText(QString::fromStdString(texts.check2));
    m_check2->setVisible(!texts.check2.empty());
    m_check1->setChecked(request.check1);
    m_check2->setChecked(request.check2);
    // Add and Multiply: exactly one is pressed, Add at start.
    auto* operations = new QButtonGroup(this);
    for (QPushButton* button : {m_add, m_multiply}) {
        button->setCheckable(true);
        button->setVisible(texts.operations);
        operations->addButton(button);
    }
    // A new `QButtonGroup` is exclusive, so pressing one button releases the other. Starting with
    // Add pressed also makes the operation 0 in modes that hide both buttons.
    m_add->setChecked(true);
    auto* optionsLabel = new QLabel(QString::fromStdString(texts.optionsLabel), this);
    optionsLabel->setBuddy(m_options);
    m_options->setObjectName(QStringLiteral("InputOptions"));
    optionsLabel->setVisible(texts.options);
    m_options->setVisible(texts.options);
    for (const std::string& option : request.options) m_options->addItem(QString::fromStdString(option));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK is connected to `TryAccept` and not to `accept`, otherwise the dialog would close without
    // the text being checked.
    connect(buttons, &QDialogButtonBox::accepted, this, &CInputDlg::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(prompt, 0, 1, 1, 3);
    layout->addWidget(m_text, 1, 1, 1, 3);
    layout->addWidget(m_add, 2, 1);
    layout->addWidget(m_multiply, 2, 2);
    layout->addWidget(m_check1, 3, 1, 1, 3);
    layout->addWidget(m_check2, 4, 1, 1, 3);
    layout->addWidget(optionsLabel, 5, 1);
    layout->addWidget(m_options, 5, 2, 1, 2);
    layout->addWidget(buttons, 6, 0, 1, 4);
    setMinimumWidth(420);
}

// When the text is refused nothing is changed: the dialog stays open with what was typed, ready to
// be corrected.
void CInputDlg::TryAccept() {
    if (AcceptInputText(m_request, m_text->text().toStdString(), m_ui))
        accept();
}

SInputResult CInputDlg::Result() const {
    SInputResult result;
    result.text = m_text->text().toStdString();
    result.check1 = m_check1->isChecked();
    result.check2 = m_check2->isChecked();
    result.operation = m_multiply->isChecked() ? 1 : 0;
    // `isVisibleTo` asks whether the list would show if the dialog did, so the choice can still be
    // read after the dialog has closed. `isVisible` would be false by then and give -1 every time.
    result.option = m_options->isVisibleTo(this) ? m_options->currentIndex() : -1;
    return result;
}
