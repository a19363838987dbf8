#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ConsoleUi.h"
#include "LinuxPlatform.h"
#include "app/InvenarioAppCore.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"

// What every command of the tool shares.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The user's settings as the program reads them at start; the tool never writes them back.
struct SEnvironment {
    CLinuxPlatform platform;
    CInvenarioAppCore app{platform, platform.SettingsFolder()};
    SEnvironment();
    std::unique_ptr<CInvenarioDoc> NewDocument();
};

// Splits a command's arguments into its switches (each set when given) and the rest, in order;
// false for an option the command does not know.
bool SplitArguments(const std::vector<std::string>& arguments,
                    std::initializer_list<std::pair<const char*, bool*>> switches, std::vector<std::string>& positional);

// Loads a shared catalogue (postgresql://HOST/DB?catalogue=NAME); prints why not. Its pictures
// go to `pictures` when given, else into the user's cache, where the document's pictures folder
// then points.
SCatalogueResult LoadSharedForCommand(SEnvironment& env, CInvenarioDoc& doc, const std::string& address, CConsoleUi& ui,
                                      std::vector<std::pair<std::string, std::string>>* pictures = nullptr);
// Loads a catalogue; prints why when it cannot be read, is no catalogue or ended early. A
// shared catalogue's address loads that one.
SCatalogueResult LoadForCommand(SEnvironment& env, CInvenarioDoc& doc, const std::string& path, CConsoleUi& ui);
// The same into a new document; nothing (the reason printed) when it could not be loaded or is
// no catalogue.
std::unique_ptr<CInvenarioDoc> LoadNewForCommand(SEnvironment& env, const std::string& path, CConsoleUi& ui);

// A catalogue's items for an export, in stored order: a grid of its own, neither grouped nor
// sorted. Nothing (the reason printed; 832 for a catalogue without items) when there is none.
struct SExportSource {
    std::unique_ptr<CInvenarioDoc> doc;
    std::unique_ptr<class CReportGrid> grid;
};
std::optional<SExportSource> LoadForExport(SEnvironment& env, const std::string& path, CConsoleUi& ui);

// The catalogue that items are added to: the existing file loaded, or a new document when there
// is no file yet; nothing (the reason printed) when the file cannot be read, is no catalogue or
// ended early.
std::unique_ptr<CInvenarioDoc> LoadOrNewForAdding(SEnvironment& env, const std::string& path, CConsoleUi& ui);

// True (the reason printed) when `output` is the same file as one of the command's inputs:
// writing it would destroy what the command reads, so nothing is written.
bool OutputIsAnInput(const std::string& output, std::initializer_list<std::string> inputs);

// What a catalogue file is when a command begins with it (also that there is none yet), for
// SaveForCommand to tell a change by another program. LoadForCommand calls it.
void RememberCatalogueOnDisk(const std::string& path);

// Lets SaveForCommand write over a catalogue that changed on disk since the command read it
// (the switch --force of the commands that add to a catalogue).
void AllowOverwritingChangedCatalogues();

// Saves a catalogue; prints why when it cannot be written. A catalogue the command loaded and
// that another program changed meanwhile is not written over (unless allowed above).
bool SaveForCommand(SEnvironment& env, CInvenarioDoc& doc, const std::string& path, CConsoleUi& ui);

// One command of the tool: its name, its usage line(s) and what runs it with the arguments that
// follow the name. A usage error returns kExitUsage.
struct SCliCommand {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& arguments);
};
const std::vector<SCliCommand>& CliCommands();

int RunInfo(const std::vector<std::string>& arguments);
int RunResave(const std::vector<std::string>& arguments);
int RunPublish(const std::vector<std::string>& arguments);
int RunFetchCopy(const std::vector<std::string>& arguments);
int RunLend(const std::vector<std::string>& arguments);
int RunLendLog(const std::vector<std::string>& arguments);
int RunReturn(const std::vector<std::string>& arguments);
int RunCddb(const std::vector<std::string>& arguments);
int RunAddByCode(const std::vector<std::string>& arguments);
int RunExportCsv(const std::vector<std::string>& arguments);
int RunExportHtml(const std::vector<std::string>& arguments);
int RunFetch(const std::vector<std::string>& arguments);
int RunImportCsv(const std::vector<std::string>& arguments);
int RunImportTable(const std::vector<std::string>& arguments);
int RunImportTellico(const std::vector<std::string>& arguments);
int RunImportGcstar(const std::vector<std::string>& arguments);
int RunExportTellico(const std::vector<std::string>& arguments);
int RunImportLegacy(const std::vector<std::string>& arguments);
int RunLoans(const std::vector<std::string>& arguments);
int RunWebQuery(const std::vector<std::string>& arguments);
int RunMetadata(const std::vector<std::string>& arguments);
int RunScan(const std::vector<std::string>& arguments);
int RunRemind(const std::vector<std::string>& arguments);
int RunPrint(const std::vector<std::string>& arguments);
int RunStats(const std::vector<std::string>& arguments);
int RunVersions(const std::vector<std::string>& arguments);
int RunRestore(const std::vector<std::string>& arguments);

// The GUI library for drawing (charts, PDF) without a display: the offscreen platform unless
// another one is set.
std::unique_ptr<class QGuiApplication> StartOffscreenGui();
