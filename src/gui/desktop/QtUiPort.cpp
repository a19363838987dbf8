#include "desktop/QtUiPort.h"

#include "frame/RecoverySheet.h"

#include "links/OpenLinksDialog.h"

#include "editing/InputDialog.h"
#include "filters/FilterPropertiesDialog.h"
#include "mail/MailMessage.h"
#include "mail/ReviewRoute.h"

#include <QApplication>
#include <QSysInfo>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QProgressBar>
#include <QStatusBar>
#include <QUrl>

namespace {

constexpr int kProgressScale = 1000;  // the bar counts in thousandths of the range

}  // namespace

// The bar is a child of the window, which deletes it, and stays hidden until ProgressStart. Its
// range is fixed here; real ranges are scaled to it, so a long long count never has to fit the
// bar's int.
CQtUiPort::CQtUiPort(QMainWindow* window) : m_window(window), m_progress(new QProgressBar(window)) {
    m_progress->setRange(0, kProgressScale);
    m_progress->setObjectName(QStringLiteral("ProgressBarPane"));
    m_progress->setFixedWidth(250);
    m_progress->setTextVisible(false);
    m_progress->hide();
    window->statusBar()->addPermanentWidget(m_progress);
}

namespace {

QMessageBox::Icon ToQtIcon(CUiPort::EIcon icon) {
    switch (icon) {
        case CUiPort::EIcon::Information:
            return QMessageBox::Information;
        case CUiPort::EIcon::Warning:
            return QMessageBox::Warning;
        case CUiPort::EIcon::Error:
            return QMessageBox::Critical;
        case CUiPort::EIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

CUiPort::EAnswer CQtUiPort::ShowMessage(const SMessage& message) {
    QMessageBox box(m_window);
    box.setWindowTitle(QStringLiteral("Invenario"));
    box.setText(QString::fromStdString(message.text));
    box.setIcon(ToQtIcon(message.icon));
    switch (message.buttons) {
        case EButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case EButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case EButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            if (message.noByDefault)
                box.setDefaultButton(QMessageBox::No);
            break;
        case EButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case EButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return EAnswer::Ok;
        case QMessageBox::Yes:
            return EAnswer::Yes;
        case QMessageBox::No:
            return EAnswer::No;
        case QMessageBox::Retry:
            return EAnswer::Retry;
        default:
            return EAnswer::Cancel;
    }
}

CUiPort::STaskResult CQtUiPort::ShowTaskDialog(const STaskDialog& dialog) {
    QMessageBox box(m_window);
    box.setWindowTitle(QString::fromStdString(dialog.title.empty() ? std::string("Invenario") : dialog.title));
    box.setIcon(ToQtIcon(dialog.icon));
    // Escaping comes before the line breaks are put in, or the <br> tags would be escaped too:
    // "a<b", newline, "c" becomes "a&lt;b<br>c" inside the bold tags.
    box.setText(QStringLiteral("<b>%1</b>").arg(QString::fromStdString(dialog.mainText).toHtmlEscaped().replace(
        QLatin1Char('\n'), QStringLiteral("<br>"))));
    QString informative = QString::fromStdString(dialog.content);
    if (!dialog.footer.empty())
        informative += QStringLiteral("\n\n") + QString::fromStdString(dialog.footer);
    box.setInformativeText(informative);
    QCheckBox* check = nullptr;
    if (!dialog.checkBoxText.empty()) {
        // The box owns the check box, so its state has to be read before this function returns.
        check = new QCheckBox(QString::fromStdString(dialog.checkBoxText), &box);
        box.setCheckBox(check);
    }
    // For buttons added by text, the value exec() returns is not one of the caller's codes. The
    // pointers are kept with their codes and compared with clickedButton() afterwards.
    std::vector<std::pair<QAbstractButton*, int>> codes;
    for (const auto& [code, text] : dialog.buttons)
        codes.emplace_back(box.addButton(QString::fromStdString(text), QMessageBox::ActionRole), code);
    QAbstractButton* ok = box.addButton(QMessageBox::Ok);
    // A width of 480 asks for labels at least 380 pixels wide; zero or less leaves the layout to
    // Qt.
    if (dialog.width > 0)
        box.setStyleSheet(  // the texts take the width; the icon keeps its own
            QStringLiteral("QLabel#qt_msgbox_label, QLabel#qt_msgbox_informativelabel { min-width: %1px; }")
                .arg(dialog.width - 100));
    box.exec();
    // When no button matches, the result keeps the button value STaskResult starts with.
    STaskResult result;
    result.checked = check && check->isChecked();
    if (box.clickedButton() == ok)
        result.button = kTaskOk;
    for (const auto& [button, code] : codes)
        if (box.clickedButton() == button)
            result.button = code;
    return result;
}

// A range of zero or less becomes 1, because ProgressStep divides by it. Starting again resets the
// count, so one bar serves successive tasks.
void CQtUiPort::ProgressStart(long long range) {
    m_range = range > 0 ? range : 1;
    m_position = 0;
    m_progress->setValue(0);
    m_progress->show();
}

void CQtUiPort::ProgressStep() {
    ++m_position;
    // The count is capped at the range, so extra steps leave the bar full. With a range of 3 the
    // values are 333, 666 and 1000. The product is computed in long long and only the result, at
    // most 1000, is narrowed.
    const int value = static_cast<int>(std::min<long long>(m_position, m_range) * kProgressScale / m_range);
    // With a range of 50000 the value changes once in 50 steps, so the event loop is not run for
    // the other 49. User input is held back while it runs, so a click cannot start another command
    // in the middle of the task.
    if (value != m_progress->value()) {
        m_progress->setValue(value);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void CQtUiPort::ProgressEnd() {
    m_progress->hide();
}

// Reads the parts in pairs of description and patterns. "Text (*.txt)|*.txt;*.csv||" splits into
// "Text (*.txt)", "*.txt;*.csv" and two empty parts; the first pair gives "Text (*.txt *.csv)" and
// the empty description ends the loop. A last description without patterns is left out.
QString ToQtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (description.isEmpty())
            break;  // the closing "||"
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // As a wildcard "*.*" needs a dot in the name and would hide files such as "README";
            // "*" matches them too.
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        // Qt reads the patterns from the last parentheses: a description that shows them
        // already loses them, and the real list goes there.
        const int open = description.lastIndexOf(QLatin1Char('('));
        // The test is > 0, not >= 0, so a description that is nothing but "(*.txt)" keeps its text
        // instead of becoming empty.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> CQtUiPort::ChooseFileToOpen(const std::string& title, const std::string& filter,
                                                       const std::string& folder) {
    const QString path = QFileDialog::getOpenFileName(m_window, QString::fromStdString(title),
                                                      QString::fromStdString(folder), ToQtFileFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

// Cancelling gives an empty list, so callers need no separate test for it.
std::vector<std::string> CQtUiPort::ChooseFilesToOpen(const std::string& title, const std::string& filter,
                                                      const std::string& folder) {
    std::vector<std::string> files;
    for (const QString& path : QFileDialog::getOpenFileNames(m_window, QString::fromStdString(title),
                                                             QString::fromStdString(folder), ToQtFileFilter(filter)))
        files.push_back(path.toStdString());
    return files;
}

std::optional<std::string> CQtUiPort::ChooseFileToSave(const std::string& title, const std::string& filter,
                                                       const std::string& defaultExtension,
                                                       const std::string& proposedPath) {
    // Qt accepts a file path in place of the folder: it opens the folder and proposes the name.
    QFileDialog dialog(m_window, QString::fromStdString(title), QString::fromStdString(proposedPath),
                       ToQtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt wants the suffix without its dot, so ".png" becomes "png". It is added to a name typed
    // without an extension.
    const QString suffix = QString::fromStdString(defaultExtension).remove(QLatin1Char('.'));
    dialog.setDefaultSuffix(suffix);
    // The filter of the proposed kind is the one chosen (a chart proposed as PNG, not JPEG).
    for (const QString& nameFilter : dialog.nameFilters())
        if (!suffix.isEmpty() && nameFilter.contains(QStringLiteral("*.") + suffix, Qt::CaseInsensitive)) {
            dialog.selectNameFilter(nameFilter);
            break;
        }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> CQtUiPort::ChooseFolder(const std::string& title, const std::string& folder) {
    const QString path = QFileDialog::getExistingDirectory(m_window, QString::fromStdString(title),
                                                           QString::fromStdString(folder));
    if (path.isEmpty())
        return std::nullopt;
    // The result ends in exactly the separator a caller needs to append a file name; the root
    // folder "/" already has it and is not doubled.
    return path.endsWith(QLatin1Char('/')) ? path.toStdString() : path.toStdString() + "/";
}

bool CQtUiPort::ShowFilterProperties(int filterId, CAppSettings& settings, SWebQueryState* web) {
    // A filter without a page has nothing to ask, which counts as accepted: false is kept for a
    // sheet the user turned down.
    if (!CFilterPropertiesDialog::HasPage(filterId))
        return true;
    CFilterPropertiesDialog sheet(filterId, settings, *this, m_window, qEnvironmentVariable("USER").toStdString(),
                                  QSysInfo::machineHostName().toStdString(), web);
    return sheet.exec() == QDialog::Accepted;
}

void CQtUiPort::ChooseRecovery(std::vector<SRecoveryCandidate>& candidates) {
    CRecoverySheet sheet(candidates, m_window);
    sheet.exec();
}

std::optional<std::vector<std::size_t>> CQtUiPort::ChooseRows(const SRowChoice& choice) {
    COpenLinksDlg dialog(choice, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog returns its list even if that is empty, which stays distinct from the
    // nullopt of a cancelled one.
    return dialog.Chosen();
}

std::optional<SInputResult> CQtUiPort::AskInput(const SInputRequest& request) {
    CInputDlg dialog(request, *this, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}

// The window is created by the first status and reused by later ones until TransferEnded. The
// result of Update is passed on to the caller unchanged.
bool CQtUiPort::TransferStatus(const std::string& status) {
    if (!m_transfer)
        m_transfer = std::make_unique<CTransferWindow>(m_window);
    return m_transfer->Update(QString::fromStdString(status));
}

bool CQtUiPort::WorkStatus(const std::string& title, const std::string& status) {
    // Shares its window with TransferStatus. The title is set only on creation, so a different
    // title in a later call has no effect until TransferEnded has closed the window.
    if (!m_transfer) {
        m_transfer = std::make_unique<CTransferWindow>(m_window);
        m_transfer->setWindowTitle(QString::fromStdString(title));
    }
    return m_transfer->Update(QString::fromStdString(status));
}

void CQtUiPort::TransferEnded() {
    // Destroys the window, so the next status opens a new one; harmless when none is open.
    m_transfer.reset();
}

// Qt keeps override cursors on a stack, so each call with true needs one with false, also on early
// exits, or the wait cursor stays.
void CQtUiPort::SetWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool CQtUiPort::OpenWithDefaultProgram(const std::string& fileOrUrl) {
    const QString target = QString::fromStdString(fileOrUrl);
    // An address with a scheme ("https://...", "mailto:...", "file:///...") as it is; anything else
    // is a local path. One letter before ":" is no scheme.
    const QUrl asUrl(target);
    const QUrl url = asUrl.isValid() && asUrl.scheme().size() > 1 ? asUrl : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

namespace {

constexpr int kHelperMilliseconds = 4000;  // a desktop helper that hands work over ends in this time

// Runs a desktop helper (xdg-email, xdg-open) without a shell. It hands the work to another
// program and ends, its exit status telling whether that worked ("no method available" is 3).
// One still running after a few seconds has become the mail program itself: it is left to run.
bool RunDesktopHelper(const QString& program, const QStringList& arguments) {
    // On the heap and owned by the application, because a QProcess kills its program when
    // destroyed and a mail program left running must outlive this call.
    auto* process = new QProcess(qApp);
    // Output is discarded so that a program left running does not fill the process object's
    // buffers.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    // Both waits block the calling thread, for up to 4 seconds each. A program that cannot be
    // started is reported as failure here.
    if (!process->waitForStarted(kHelperMilliseconds)) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kHelperMilliseconds)) {
        const bool handedOver = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        process->deleteLater();
        return handedOver;
    }
    // The wait ran out, so the object is deleted whenever the program does end. Its later exit
    // status is not looked at.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

// The desktop entry that opens a MIME type ("thunderbird.desktop"), empty for none.
std::string DefaultProgramFor(const QString& xdgMime, const char* mimeType) {
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QLatin1String(mimeType)});
    // Covers a query that did not start, took too long or failed; each reads as no program. The
    // trimming below removes the newline after the name.
    if (!query.waitForFinished(kHelperMilliseconds) || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed().toStdString();
}

}  // namespace

// Works in three steps: find out what the desktop offers, let ChooseReviewRoute pick a route from
// that, then carry it out. The return value tells whether the message was handed over, not whether
// it was sent.
bool CQtUiPort::ComposeMail(const std::string& emlPath, const SMailMessage& message) {
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    QStringList attachments;
    // Paths that are not existing files are dropped before the route is chosen, so a message whose
    // attachments are all gone is treated as having none.
    for (const std::string& path : message.attachments)
        if (QFileInfo(QString::fromStdString(path)).isFile())
            attachments << QString::fromStdString(path);
    SMailDesktop desktop;
    desktop.xdgEmail = !xdgEmail.isEmpty();
    desktop.messageFileProgram = DefaultProgramFor(xdgMime, "message/rfc822");
    desktop.mailtoProgram = DefaultProgramFor(xdgMime, "x-scheme-handler/mailto");
    const EReviewRoute route = ChooseReviewRoute(message, !attachments.isEmpty(), desktop);
    if (route == EReviewRoute::MessageFile) {
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        // The finished message file is opened as a document. Without xdg-open, Qt's own way of
        // opening it is used.
        return xdgOpen.isEmpty() ? OpenWithDefaultProgram(emlPath) : RunDesktopHelper(xdgOpen, {QString::fromStdString(emlPath)});
    }
    if (route == EReviewRoute::None)
        return false;
    // xdg-email opens a new message in the desktop's mail program; the texts stay arguments.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), QString::fromStdString(message.subject),
                          QStringLiteral("--body"), QString::fromStdString(message.body)};
    for (const QString& path : attachments) arguments << QStringLiteral("--attach") << path;
    // Recipients come last, as plain arguments after the options.
    for (const std::string& address : message.recipients) arguments << QString::fromStdString(address);
    if (!RunDesktopHelper(xdgEmail, arguments))
        return false;
    // Shown only once the helper has succeeded, with the attachment paths one to a line, so the
    // user can add them in the mail window that is now open.
    if (route == EReviewRoute::XdgEmailAttachByHand)
        Message(60066, {attachments.join(QLatin1Char('\n')).toStdString()}, EButtons::Ok, EIcon::Information);
    return true;
}

std::string CQtUiPort::ClipboardText() {
    return QApplication::clipboard()->text().toStdString();
}

bool CQtUiPort::HasClipboardText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The clipboard may offer no data object at all, and text that is present but empty counts as
    // none.
    return data && data->hasText() && !data->text().isEmpty();
}

void CQtUiPort::SetClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}
