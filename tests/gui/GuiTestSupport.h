#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "base/UiPort.h"

// Points the home and configuration folders into a test's own folder.
struct CTestHome {
    explicit CTestHome(const QTemporaryDir& home) {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
        qputenv("HOME", home.path().toUtf8());
    }
};

// The program's settings and run-time values as a start without arguments leaves them, for a
// user whose home and configuration folders are inside `home`.
struct CTestCore : private CTestHome {
    explicit CTestCore(const QTemporaryDir& home) : CTestHome(home), core(platform, platform.SettingsFolder()) {
        core.ComputeRuntimeValues();
        core.StartSettings(CMyCommandLineInfo());
    }
    CLinuxPlatform platform;
    CInvenarioAppCore core;
};

// A writable copy of the bundled sample catalogue in `home`, with a pictures folder beside it.
inline QString CopySample(const QTemporaryDir& home, const QString& name) {
    const QString path = home.filePath(name);
    QFile::remove(path);
    QFile::copy(QStringLiteral(INVENARIO_SAMPLES "/Sample.invx"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QDir(home.path()).mkpath(QStringLiteral("Pictures"));
    return path;
}

// A copy of the bundled sample with its pictures, made once in `home`: a test that opens it never
// shares the bundled file with another test program, whose lock on it would make this one ask
// whether to open it read-only.
inline QString PrivateSample(const QTemporaryDir& home) {
    const QString folder = home.filePath(QStringLiteral("sample"));
    const QString path = folder + QStringLiteral("/Sample.invx");
    if (!QFile::exists(path)) {
        QDir().mkpath(folder + QStringLiteral("/Pictures"));
        QFile::copy(QStringLiteral(INVENARIO_SAMPLES "/Sample.invx"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QDir pictures(QStringLiteral(INVENARIO_SAMPLES "/Pictures"));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), folder + QStringLiteral("/Pictures/") + name);
    }
    return path;
}

// Answers questions from a script (No when it runs out), keeps its own clipboard, and records
// the messages shown and the files and addresses opened.
class CScriptUi : public CSilentUiPort {
public:
    std::vector<int> asked;
    std::deque<EAnswer> answers;
    std::optional<std::string> saveAs;
    std::optional<std::string> openPath;
    std::optional<SInputResult> typed;
    std::vector<std::string> opened;
    bool openFails = false;  // as when no program can show the file

    // Runs while a message is shown, as the real box's own event loop runs.
    std::function<void()> whileShown;

    EAnswer ShowMessage(const SMessage& message) override {
        asked.push_back(message.id);
        if (whileShown)
            whileShown();
        if (answers.empty())
            return EAnswer::No;
        const EAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string saveFilter;  // the file kinds the last save chooser offered
    std::optional<std::string> ChooseFileToSave(const std::string&, const std::string& filter, const std::string&,
                                                const std::string&) override {
        saveFilter = filter;
        return saveAs;
    }
    std::optional<std::string> ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return openPath;
    }
    std::optional<std::string> folder;
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return folder; }
    std::optional<SInputResult> AskInput(const SInputRequest&) override { return typed; }
    bool OpenWithDefaultProgram(const std::string& target) override {
        opened.push_back(target);
        return !openFails;
    }
};
