<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAddByCodeSheet</name>
    <message>
        <source>Site &amp;Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Another Cop&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add by Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or scan an ISBN, EAN or UPC, then Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no contact address</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n code(s): </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 not found, %3 looking up, %4 waiting, %5 failed, %6 invalid, %7 already there; %8 to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) added to the catalogue.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Photos of barcodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBrowsePicDlg</name>
    <message>
        <source>Image selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCddbAcquisitionDialog</name>
    <message>
        <source>Audio-CD Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Acquire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eject CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRACKS OFFSET... LENGTH_IN_SECONDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TOC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically import CD when inserted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2 tracks (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartDlg</name>
    <message>
        <source>Document Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Max of items (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incline angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items (Document):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items (Selection):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Value (Selection):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of items (Selection):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved items (Selection):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent items (Selection):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late items (Selection):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComparisonDialog</name>
    <message>
        <source>Changes since the version saved on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed: %1, added since: %2, removed since: %3, unchanged: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed since</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCsvUpdateDialog</name>
    <message>
        <source>Update from Text/CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Match items by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unmatched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change: %1, new: %2, unmatched: %3, unchanged: %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Access Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick access &amp;toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer belongs to: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocumentPropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOAD built-in category lists for this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do &amp;not apply these rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Invenario Inventory is owned by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial/current #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default (click to change)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the filter bar and show every item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterPropertiesDialog</name>
    <message>
        <source>CddB/FreeDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV + HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always create CD information (even if not found in CD database)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROXY settings will be used for cddb requests (see Connectivity Preferences tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default track length (if undetermined):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Import/Export settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export fields between quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export field headers on 1st row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include items index/number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use fixed-length columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: CSV Import requires a particular field order, check an export result to verify order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Export settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Invenario icons to destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Items pictures to destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output html filename with item&apos;s title (see &quot;?&quot; button)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFolderScanPage</name>
    <message>
        <source>Scan selected folder and its subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan only files matching extensions (separate with ;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read file metatags, analyze file contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder path to Custom1 field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link scanned File to imported entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder to Scan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIconPopup</name>
    <message>
        <source>No Icons.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CItemDialog</name>
    <message>
        <source>Lend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLinksEditPage</name>
    <message>
        <source>Links Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links are kept for titles, brands and authors: every item with that title, brand or author shares them. Choose or type a source, then add internet or file links; edit a link in place with a double-click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available sources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already assigned Links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CListsEditPage</name>
    <message>
        <source>Predefined Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can manage the pre-defined LISTs that are available when adding/editing an item, they are saved with the document. Changes won&apos;t affect current entries. Click Cancel to discard your changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoansDialog</name>
    <message>
        <source>&amp;Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;mind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Restored the version saved on %1. The catalogue as it was before is kept as a version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Entry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lend Group Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lend Top Borrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Ratin&amp;g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewDocPage</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPeopleEditPage</name>
    <message>
        <source>People Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecoverySheet</name>
    <message>
        <source>(never saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last recovery copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep for later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReportSampleView</name>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRibbonBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShortcutField</name>
    <message>
        <source>Press the keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSplashWindow</name>
    <message>
        <source>Catalogue and inventory manager for your collections of films, music, software, books and collectibles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release %1 — Tallowby</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableImportDialog</name>
    <message>
        <source>The first &amp;row names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quote:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved mappings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Mapping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(choose a saved mapping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns of the file and the fields they go to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview of the first items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ignore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: %1, items: %2, rows without a title (skipped): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name of the mapping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mapping named &quot;%1&quot; exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mapping could not be saved under &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma ( , )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical bar ( | )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double quote ( &quot; )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single quote ( &apos; )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVersionsSheet</name>
    <message>
        <source>Versions of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earlier versions of %1, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open as a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebQueryPage</name>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test this site...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site &amp;Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Validate results before importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-&amp;correct cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add internet &amp;link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;picture file (if found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add link to &amp;hosted picture source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver&amp;bose/debug mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save server pages to Invenario &amp;folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default &amp;DVD filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default e&amp;Bay filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Websites:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test this site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Collapse &amp;All Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xpand All Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Preview mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected...	Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selected...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating &amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassess Values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference recalculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lend Item...	Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lend &amp;Return	Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Lend Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Group By box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade group headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold group rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Filter Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontal scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...	F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customi&amp;ze Headers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Document Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add New Entry...	Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;Invenario 6.x...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Clean-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send by Mail...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Mail Reminder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Items Mail Reminder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text/CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import T&amp;ellico...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;GCstar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add by &amp;Code...	Ctrl+Shift+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update from Text/CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As &amp;Web Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tellico-compatible file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cddb (Audio CD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Internet query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eBay query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder File Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last	Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last	Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics and Charts...	Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opt&amp;ions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize Quick Access Toolbar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Categories and Lists...	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links management...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowers management...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loans...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;y Picture	Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport pictures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check software updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane	F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane	Shift+F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Invenario...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invenario &amp;Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online help and FAQs	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;default settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Lend log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>&amp;&amp;d   Short date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;D   Long date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;t   Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;T   Time (24 hour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;p   Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;P   Number of Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;b   Left Alignment &amp;&amp;b Center Alignment &amp;&amp;b Right Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;w   Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;u   Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&amp;&amp;&amp;  Ampersand (&amp;&amp;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\n   New Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(applies at the next start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before delete item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories and Lists auto-update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previously opened documents at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-calculate Reference if present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy main selected props on new item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path for configuration, borrowers files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Pictures folder path (can be changed at document level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes between recovery copies of unsaved work (0: none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions kept of each catalogue: the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and the last one of each day for this many days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within this many times the catalogue&apos;s size in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the earlier versions (empty: a hidden folder beside each catalogue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Warning on late returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not apply these rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lending log file full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lend log syntax for lent items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return log syntax for returned items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lending rules changes will NOT apply to existing documents (see document properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender&apos;s email / address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach item(s) picture with emails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach items associated links and files with emails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always open emails for edit/review before sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Late for return&quot; items email message template file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default message template for emailing item(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact address for web sites (e-mail or web page):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to connect (seconds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time without data (seconds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest transfer (seconds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest reply (MB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update address (folder of the release information):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail server (SMTP):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail server port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTTLS when the server offers it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTTLS required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS from the start (SMTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail server security:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail server user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail server password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send late reminders automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically update default lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display a summary after completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open exported file for viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force auto-reference calculation (if reference set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always show filter properties before imp/export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Autorun on CD/USB/Media insertion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connectivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n late reminder(s) sent</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;To (several addresses separated by &quot;;&quot;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message: this text comes before the descriptions of the items, their pictures and linked files attached; &quot;&amp;&amp;n&quot; stands for the document owner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open message for review (user validation before sending email)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2 (kept protected; leave empty to forget it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Footer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper, orientation and margins...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
