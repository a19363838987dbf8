#pragma once

#include <initializer_list>
#include <string>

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
    };

    virtual ~CUiPort() = default;

    virtual EAnswer ShowMessage(const SMessage& message) = 0;

    // The status-bar progress: a range, one step at a time, then hidden.
    virtual void ProgressStart(long long range) = 0;
    virtual void ProgressStep() = 0;
    virtual void ProgressEnd() = 0;

    // Message `id` of the string table with its "%s"/"%d" places filled in order.
    EAnswer Message(int id, std::initializer_list<std::string> arguments, EButtons buttons = EButtons::Ok,
                    EIcon icon = EIcon::Information);
};

// A user interface nobody watches (benchmarks, fuzzing, batch work): no progress, and every
// question is answered No.
class CSilentUiPort : public CUiPort {
public:
    EAnswer ShowMessage(const SMessage&) override { return EAnswer::No; }
    void ProgressStart(long long) override {}
    void ProgressStep() override {}
    void ProgressEnd() override {}
};

// Fills the "%s", "%d", "%u" and "%1".."%9" places of a text with the arguments in order;
// "%%" is a percent sign.
std::string FormatText(const std::string& format, std::initializer_list<std::string> arguments);
