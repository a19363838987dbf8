#pragma once

#include <cstdio>

#include "base/UiPort.h"

// The command-line tool's user interface: messages go to standard error, every question is
// answered No (or Cancel), no chooser opens and there is no progress bar.
class CConsoleUi : public CSilentUiPort {
public:
    int warnings = 0;

    EAnswer ShowMessage(const SMessage& message) override {
        if (message.icon == EIcon::Warning || message.icon == EIcon::Error)
            ++warnings;
        // A question shows with the answer the tool gives, as no one is there to choose.
        switch (message.buttons) {
            case EButtons::Ok:
                std::fprintf(stderr, "invenario-cli: %s\n", message.text.c_str());
                return EAnswer::Ok;
            case EButtons::OkCancel:
            case EButtons::RetryCancel:
                std::fprintf(stderr, "invenario-cli: %s [answered Cancel]\n", message.text.c_str());
                return EAnswer::Cancel;
            default:
                std::fprintf(stderr, "invenario-cli: %s [answered No]\n", message.text.c_str());
                return EAnswer::No;
        }
    }
};
