#pragma once

#include <cstdio>

#include "app/UiPort.h"

// The command-line tool's user interface: messages go to standard error, every question is
// answered No (or Cancel), no chooser opens and there is no progress bar.
class CConsoleUi : public CSilentUiPort {
public:
    int warnings = 0;

    EAnswer ShowMessage(const SMessage& message) override {
        std::fprintf(stderr, "invenario-cli: %s\n", message.text.c_str());
        if (message.icon == EIcon::Warning || message.icon == EIcon::Error)
            ++warnings;
        switch (message.buttons) {
            case EButtons::Ok:
                return EAnswer::Ok;
            case EButtons::OkCancel:
            case EButtons::RetryCancel:
                return EAnswer::Cancel;
            default:
                return EAnswer::No;
        }
    }
};
