#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CAppSettings;

#include "base/InputRequest.h"

// How the core talks to the user: message boxes with the program's numbered texts and the
// status-bar progress. The desktop program implements it with Qt; the command-line tool prints;
// tests answer from a script.
class CUiPort {
public:
    enum class EIcon { Information, Warning, Error, Question };
    enum class EButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class EAnswer { Ok, Cancel, Yes, No, Retry };

    struct SMessage {
        int id = 0;        // the string table entry, 0 for a text of no entry
        std::string text;  // the entry with its arguments filled in
        EButtons buttons = EButtons::Ok;
        EIcon icon = EIcon::Information;
        bool noByDefault = false;  // Enter answers No (a question asked while a scanner may type)
    };

    virtual ~CUiPort() = default;

    virtual EAnswer ShowMessage(const SMessage& message) = 0;

    // A richer message: a main instruction, content and footer, an optional check box and
    // buttons of the caller's own besides OK.
    struct STaskDialog {
        std::string title;
        std::string mainText;
        std::string content;
        std::string footer;
        EIcon icon = EIcon::Information;
        std::string checkBoxText;  // no check box when empty
        std::vector<std::pair<int, std::string>> buttons;  // result code and text
        int width = 0;  // a wish in pixels, 0 for the default
    };
    static constexpr int kTaskOk = 1;
    static constexpr int kTaskCancel = 2;
    struct STaskResult {
        int button = kTaskCancel;  // kTaskOk, kTaskCancel or the code of a caller's button
        bool checked = false;
    };
    virtual STaskResult ShowTaskDialog(const STaskDialog& dialog) = 0;

    // The status-bar progress: a range, one step at a time, then hidden.
    virtual void ProgressStart(long long range) = 0;
    virtual void ProgressStep() = 0;
    virtual void ProgressEnd() = 0;

    // File and folder choosers. `filter` is in the program's form: pairs of a description and
    // ";"-separated patterns, all separated by "|" ("Invenario Documents (*.invx)|*.invx||").
    // Nothing when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                                        const std::string& folder) = 0;
    // Several existing files at once; empty when the user cancels.
    virtual std::vector<std::string> ChooseFilesToOpen(const std::string& title, const std::string& filter,
                                                       const std::string& folder) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                                        const std::string& defaultExtension,
                                                        const std::string& proposedPath) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) = 0;

    // The generic input dialog in one of its modes; nothing when the user cancels.
    virtual std::optional<SInputResult> AskInput(const SInputRequest& request) = 0;

    // The choice among rows of a list (the links dialog in its selection mode): a caption, a
    // prompt, columns with their widths in pixels, and a check box that takes every row. The
    // chosen rows in list order (every row when the box was checked); nothing when cancelled.
    struct SRowChoice {
        std::string caption;
        std::string prompt;
        std::string checkBoxText;
        std::vector<std::pair<std::string, int>> columns;  // title and width
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> rowIcons;  // a theme icon name per row, or none
    };
    virtual std::optional<std::vector<std::size_t>> ChooseRows(const SRowChoice& choice) = 0;

    // The filter properties sheet (string 850) with the settings page of a filter, editing the
    // application's settings (written back on OK only). False when the user cancelled. A filter
    // with no page counts as OK. The website filters' page also edits the run-time state of
    // the website queries (the current site and the verbose and save-pages flags).
    virtual bool ShowFilterProperties(int /*filterId*/, CAppSettings& /*settings*/,
                                      struct SWebQueryState* /*web*/ = nullptr) {
        return true;
    }

    // The unsaved work that programs which did not close their documents left behind, at start:
    // each candidate's choice set (recover, keep for later, discard). Without a sheet to show
    // them, all are kept for later.
    virtual void ChooseRecovery(std::vector<struct SRecoveryCandidate>& /*candidates*/) {}

    // A network transfer in progress, told every few hundredths of a second: its status text.
    // The desktop program shows it with a Cancel button after a moment and keeps its window
    // painted meanwhile. False when the user cancelled.
    virtual bool TransferStatus(const std::string& /*status*/) { return true; }
    virtual void TransferEnded() {}
    // The same window for other long work (a folder scan) under a title of its own; ended with
    // TransferEnded.
    virtual bool WorkStatus(const std::string& /*title*/, const std::string& status) { return TransferStatus(status); }

    // The wait cursor while long work blocks the window.
    virtual void SetWaitCursor(bool) {}
    // Opens a file or a web address with the user's default program; false when that failed.
    virtual bool OpenWithDefaultProgram(const std::string& fileOrUrl) = 0;
    // Hands a message to the user's mail program for review and sending: `emlPath` is the whole
    // message as a file (attachments included), `message` what it holds. False when no mail
    // program took it.
    virtual bool ComposeMail(const std::string& emlPath, const struct SMailMessage& /*message*/) {
        return OpenWithDefaultProgram(emlPath);
    }
    // The clipboard's plain text, and whether it holds any (without copying it: after a large
    // copy it can be hundreds of megabytes, and command states ask often).
    virtual std::string ClipboardText() = 0;
    virtual bool HasClipboardText() { return !ClipboardText().empty(); }
    virtual void SetClipboardText(const std::string& text) = 0;

    // Message `id` of the string table with its "%s"/"%d" places filled in order.
    EAnswer Message(int id, std::initializer_list<std::string> arguments, EButtons buttons = EButtons::Ok,
                    EIcon icon = EIcon::Information);
};

// The wait cursor for the life of a scope, taken back however the scope is left.
class CWaitCursor {
public:
    explicit CWaitCursor(CUiPort& ui) : m_ui(ui) { m_ui.SetWaitCursor(true); }
    ~CWaitCursor() { m_ui.SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CUiPort& m_ui;
};

// A user interface nobody watches (benchmarks, fuzzing, batch work): no progress, and every
// question is answered No.
class CSilentUiPort : public CUiPort {
public:
    EAnswer ShowMessage(const SMessage&) override { return EAnswer::No; }
    STaskResult ShowTaskDialog(const STaskDialog&) override { return {}; }
    void ProgressStart(long long) override {}
    void ProgressStep() override {}
    void ProgressEnd() override {}
    std::optional<std::string> ChooseFileToOpen(const std::string&, const std::string&,
                                                const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> ChooseFilesToOpen(const std::string&, const std::string&,
                                               const std::string&) override {
        return {};
    }
    std::optional<std::string> ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                                const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<SInputResult> AskInput(const SInputRequest&) override { return std::nullopt; }
    std::optional<std::vector<std::size_t>> ChooseRows(const SRowChoice&) override { return std::nullopt; }
    bool OpenWithDefaultProgram(const std::string&) override { return false; }
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }

private:
    std::string m_clipboard;
};

// Fills the "%s", "%d", "%u" and "%1".."%9" places of a text with the arguments in order;
// "%02d" pads a number with zeros to two digits; "%.2f" writes a number with two decimals;
// "%%" is a percent sign.
std::string FormatText(const std::string& format, std::initializer_list<std::string> arguments);
