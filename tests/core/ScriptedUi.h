#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "base/UiPort.h"
#include "webquery/WebQueryState.h"

// A user interface that records every message and answers from a script (No when it runs out);
// choosers answer from `chosen` (cancelled when it runs out).
class CScriptedUi : public CSilentUiPort {
public:
    std::vector<SMessage> messages;
    std::deque<EAnswer> answers;
    long long progressRange = -1;
    long long progressSteps = 0;
    bool progressVisible = false;

    EAnswer ShowMessage(const SMessage& message) override {
        messages.push_back(message);
        if (answers.empty())
            return EAnswer::No;
        EAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ProgressStart(long long range) override {
        progressRange = range;
        progressSteps = 0;
        progressVisible = true;
    }
    void ProgressStep() override { ++progressSteps; }
    void ProgressEnd() override { progressVisible = false; }

    std::deque<std::optional<std::string>> chosen;
    std::optional<std::string> Next() {
        if (chosen.empty())
            return std::nullopt;
        std::optional<std::string> path = chosen.front();
        chosen.pop_front();
        return path;
    }
    std::optional<std::string> ChooseFileToOpen(const std::string&, const std::string&,
                                                const std::string&) override {
        return Next();
    }
    std::optional<std::string> ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                                const std::string&) override {
        return Next();
    }
    std::deque<std::optional<SInputResult>> inputs;  // answers to AskInput, cancelled when they run out
    std::vector<SInputRequest> requests;
    std::optional<SInputResult> AskInput(const SInputRequest& request) override {
        requests.push_back(request);
        if (inputs.empty())
            return std::nullopt;
        std::optional<SInputResult> result = inputs.front();
        inputs.pop_front();
        return result;
    }
    std::vector<std::string> chosenFiles;
    std::vector<std::string> ChooseFilesToOpen(const std::string&, const std::string&,
                                               const std::string&) override {
        return std::exchange(chosenFiles, {});
    }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
        return Next();
    }
    // The filter properties sheet: the filters it was shown for, and the answer.
    std::vector<int> sheets;
    bool sheetAnswer = true;
    std::string sheetSite;  // the website chosen in the sheet, when not empty
    bool ShowFilterProperties(int filterId, CAppSettings&, SWebQueryState* web) override {
        sheets.push_back(filterId);
        if (web && !sheetSite.empty())
            web->currentSection = sheetSite;
        return sheetAnswer;
    }
    // The choice among rows: the rows to answer with, cancelled when none are scripted.
    std::deque<std::vector<std::size_t>> rowAnswers;
    std::vector<SRowChoice> rowChoices;
    std::optional<std::vector<std::size_t>> ChooseRows(const SRowChoice& choice) override {
        rowChoices.push_back(choice);
        if (rowAnswers.empty())
            return std::nullopt;
        std::vector<std::size_t> rows = rowAnswers.front();
        rowAnswers.pop_front();
        return rows;
    }
    // Task dialogs: each one shown, answered with `taskAnswer`.
    std::vector<STaskDialog> tasks;
    STaskResult taskAnswer;
    STaskResult ShowTaskDialog(const STaskDialog& dialog) override {
        tasks.push_back(dialog);
        return taskAnswer;
    }
    // The status window of long work: its texts; Cancel pressed on call `cancelAtStatus` (1 for
    // the first), never when 0.
    std::vector<std::string> statuses;
    std::size_t cancelAtStatus = 0;
    bool TransferStatus(const std::string& status) override {
        statuses.push_back(status);
        return statuses.size() != cancelAtStatus;
    }
    std::vector<std::string> opened;
    bool openFails = false;  // as when no program takes the file
    bool OpenWithDefaultProgram(const std::string& target) override {
        opened.push_back(target);
        return !openFails;
    }
};
