/*
 * Gives each command a fixed integer shared by the command table, the accelerators, the ribbon and
 * the routing maps. The same number also loads the command's prompt from the string table, so a
 * changed id loses its text there. Ids must stay distinct, because the maps that look commands up
 * hold one entry per id. The headings below are only a grouping: the command table gives Close,
 * Undo and Redo to the document, and Copy, Cut and Paste to the view.
 */
#pragma once

// The program's command ids. Menus, the command bar, accelerators and the string table's
// prompts all use these numbers.
namespace CommandId {

// Frame and file commands.
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FilePageSetup = 57605;
constexpr int FilePrintSetup = 57606;
constexpr int FilePrint = 57607;
constexpr int FilePrintDirect = 57608;
constexpr int FilePrintPreview = 57609;
constexpr int FileSendMail = 57612;
constexpr int FileVersions = 32918;
// The command table adds one entry per id by counting up from this one, so the block must stay
// contiguous and clear of other commands; a larger count would need the ids after 57619 free.
constexpr int FileMruFirst = 57616;  // the four recent files: 57616 to 57619
constexpr int FileMruCount = 4;
constexpr int EditCopy = 57634;
constexpr int EditCut = 57635;
constexpr int EditPaste = 57637;
constexpr int EditUndo = 57643;
constexpr int EditRedo = 57644;
constexpr int WindowNew = 57648;
constexpr int WindowArrange = 57649;
constexpr int WindowCascade = 57650;
constexpr int WindowTile = 57651;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int NextPane = 57680;
constexpr int PrevPane = 57681;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int CustomizeQuickAccess = 9607;
constexpr int Customize = 35001;
constexpr int Options = 32882;

// Report view.
constexpr int CollapseAll = 32771;
constexpr int ExpandAll = 32772;
constexpr int TogglePreviewMode = 32787;
constexpr int DeleteSelected = 32810;
constexpr int EmptyClipboard = 32811;
// Concerns the selected items and belongs to the view; DocumentProperties is a separate command of
// the document.
constexpr int Properties = 32812;
constexpr int LendReturn = 32815;
constexpr int LendItem = 32834;
constexpr int OpenLinks = 32857;
constexpr int ReassessValues = 32860;
constexpr int Find = 32864;
constexpr int EditSelected = 32867;
constexpr int QuickLendReport = 32868;
constexpr int ReferenceRecalculation = 32912;
constexpr int AddPicture = 32914;
// The ratings between are written as RatingClear + n, so 32845 is three stars, and RatingFive must
// remain RatingClear + 5.
constexpr int RatingClear = 32842;  // 32842 to 32847: no rating, then 1 to 5 stars
constexpr int RatingFive = 32847;
// Both ends belong to the range, which makes 101 ids. They have no row in the command table, so
// FindCommand returns null for them.
constexpr int LendTopBorrowerFirst = 33024;  // 33024 to 33124
constexpr int LendTopBorrowerLast = 33124;

// Child frame.
constexpr int ToggleGroupByBox = 32776;
constexpr int ShadeGroupHeadings = 32781;
constexpr int BoldGroupRows = 32782;
constexpr int ShowFilterBar = 32784;
constexpr int HorizontalScrollbar = 32786;

// Document.
constexpr int CustomizeHeaders = 32800;
constexpr int AddNewEntry = 32802;
constexpr int DocumentProperties = 32820;
constexpr int TypeCleanUp = 32829;
constexpr int ImportLegacy = 32832;
constexpr int LateMailReminder = 32855;
constexpr int SendByMail = 32856;
constexpr int LateItemsMailReminder = 32861;
constexpr int ImportTextCsv = 32869;
constexpr int UpdateFromTextCsv = 32917;
constexpr int ImportTable = 32919;
constexpr int ImportTellico = 32920;
constexpr int ExportTellico = 32921;
constexpr int ImportGcstar = 32922;
constexpr int AddByCode = 32923;
constexpr int ExportTextCsv = 32870;
constexpr int ExportHtml = 32871;
constexpr int ImportCddb = 32872;
constexpr int ImportWebsite = 32873;
constexpr int ImportDvdWebsite = 32874;
constexpr int ImportEbay = 32878;
constexpr int ImportFolderScan = 32879;
constexpr int StatisticsAndCharts = 32880;
constexpr int ImportLast = 32897;
constexpr int ExportLast = 32898;

// Main frame.
constexpr int ShowPreviewPane = 32783;
constexpr int CopyPicture = 32813;
constexpr int ImportPictures = 32825;
constexpr int ViewPicture = 32827;
constexpr int CheckUpdates = 32824;
constexpr int BorrowersManagement = 32828;
constexpr int CategoriesAndLists = 32831;
constexpr int LinksManagement = 32862;
constexpr int LoansOverview = 32916;

// Application.
constexpr int Preferences = 32821;
constexpr int WebSite = 32822;
constexpr int RestoreDefaults = 32826;
constexpr int OpenLendLog = 32853;
constexpr int OnlineHelp = 32910;

}  // namespace CommandId
