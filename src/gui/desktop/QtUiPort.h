#pragma once

#include "base/UiPort.h"

#include <QString>
#include <memory>

#include "desktop/TransferWindow.h"

class QMainWindow;

// A file filter of the program's form ("Text (*.txt)|*.txt;*.csv|All Files (*.*)|*.*||") in
// Qt's form ("Text (*.txt *.csv);;All Files (*)").
QString ToQtFileFilter(const std::string& filter);
class QProgressBar;

// The user interface port on Qt: message boxes owned by the main window and the progress bar
// of its status bar.
class CQtUiPort : public CUiPort {
public:
    explicit CQtUiPort(QMainWindow* window);

    EAnswer ShowMessage(const SMessage& message) override;
    STaskResult ShowTaskDialog(const STaskDialog& dialog) override;
    void ProgressStart(long long range) override;
    void ProgressStep() override;
    void ProgressEnd() override;
    std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                                const std::string& folder) override;
    std::vector<std::string> ChooseFilesToOpen(const std::string& title, const std::string& filter,
                                               const std::string& folder) override;
    std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                                const std::string& defaultExtension,
                                                const std::string& proposedPath) override;
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
    std::optional<SInputResult> AskInput(const SInputRequest& request) override;
    bool ShowFilterProperties(int filterId, CAppSettings& settings, SWebQueryState* web = nullptr) override;
    std::optional<std::vector<std::size_t>> ChooseRows(const SRowChoice& choice) override;
    void ChooseRecovery(std::vector<SRecoveryCandidate>& candidates) override;
    bool TransferStatus(const std::string& status) override;
    bool WorkStatus(const std::string& title, const std::string& status) override;
    void TransferEnded() override;
    void SetWaitCursor(bool on) override;
    bool OpenWithDefaultProgram(const std::string& fileOrUrl) override;
    bool ComposeMail(const std::string& emlPath, const SMailMessage& message) override;
    std::string ClipboardText() override;
    bool HasClipboardText() override;
    void SetClipboardText(const std::string& text) override;

private:
    // Not owned, and neither is the bar below: the window deletes the bar as its child.
    QMainWindow* m_window;
    QProgressBar* m_progress;
    // At least 1 once ProgressStart has run. ProgressStep divides by it, so a step must not come
    // before the first start.
    long long m_range = 0;
    // Counts the steps taken and may pass m_range; the cap is applied only when the bar's value is
    // worked out.
    long long m_position = 0;
    std::unique_ptr<CTransferWindow> m_transfer;  // while a network transfer runs
};
