/*
 * Switches the numbered texts, widget texts, command texts and Qt's own texts to one language.
 * Each call first removes the translators of the call before, then installs new ones, which a
 * function-local static keeps alive while Qt uses them. If the program's translation does not
 * load, numbered and command texts go back to English.
 */
#include "app/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "base/StringTable.h"
#include "commands/CommandTable.h"

namespace {

struct STranslators {
    std::unique_ptr<QTranslator> program, qt;
};

STranslators& Installed() {
    static STranslators translators;
    return translators;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

bool ApplyWindowLanguage(const std::string& language) {
    STranslators& installed = Installed();
    Remove(installed.program);
    Remove(installed.qt);
    const auto english = [] {
        CStringTable::SetLanguage("en");
        TranslateCommandTexts(nullptr);
    };
    if (language == "en" || !CStringTable::SetLanguage(language)) {
        english();
        return language == "en" || language.empty();
    }
    const QString name = QString::fromStdString(language);
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/invenario_") + name)) {
        // SetLanguage has already switched the numbered texts here, so they must be put back.
        english();
        return false;
    }
    QCoreApplication::installTranslator(program.get());
    installed.program = std::move(program);
    // Qt's standard dialogs and buttons; without Debian's translations they stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    // Must follow installTranslator, as translate searches only the installed translators.
    TranslateCommandTexts(
        [](const char* text) { return QCoreApplication::translate("Command", text).toStdString(); });
    return true;
}
