<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAddByCodeSheet</name>
    <message>
        <source>Site &amp;Key...</source>
        <translation>Site-Sch&amp;lüssel...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Add Another Cop&amp;y</source>
        <translation>Weiteres &amp;Exemplar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>E&amp;ntfernen</translation>
    </message>
    <message>
        <source>Add by Code</source>
        <translation>Per Code hinzufügen</translation>
    </message>
    <message>
        <source>Type or scan an ISBN, EAN or UPC, then Enter</source>
        <translation>ISBN, EAN oder UPC eingeben oder scannen, dann Eingabetaste</translation>
    </message>
    <message>
        <source>From &amp;Picture...</source>
        <translation>Aus &amp;Bild...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>C&amp;ode:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>waiting: %1</source>
        <translation>wartet: %1</translation>
    </message>
    <message>
        <source>no key entered</source>
        <translation>kein Schlüssel eingegeben</translation>
    </message>
    <message>
        <source>no contact address</source>
        <translation>keine Kontaktadresse</translation>
    </message>
    <message numerus="yes">
        <source>%n code(s): </source>
        <translation>
            <numerusform>%n Code: </numerusform>
            <numerusform>%n Codes: </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 not found, %3 looking up, %4 waiting, %5 failed, %6 invalid, %7 already there; %8 to add</source>
        <translation>%1 gefunden, %2 nicht gefunden, %3 im Nachschlagen, %4 wartend, %5 fehlgeschlagen, %6 ungültig, %7 schon vorhanden; %8 hinzuzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) added to the catalogue.</source>
        <translation>
            <numerusform>%n Eintrag zum Katalog hinzugefügt.</numerusform>
            <numerusform>%n Einträge zum Katalog hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos of barcodes</source>
        <translation>Fotos von Strichcodes</translation>
    </message>
</context>
<context>
    <name>CBrowsePicDlg</name>
    <message>
        <source>Image selection</source>
        <translation>Bildauswahl</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (fehlt)</translation>
    </message>
</context>
<context>
    <name>CCddbAcquisitionDialog</name>
    <message>
        <source>Audio-CD Acquisition</source>
        <translation>Audio-CD erfassen</translation>
    </message>
    <message>
        <source>&amp;Acquire</source>
        <translation>&amp;Erfassen</translation>
    </message>
    <message>
        <source>&amp;Eject CD</source>
        <translation>CD &amp;auswerfen</translation>
    </message>
    <message>
        <source>TRACKS OFFSET... LENGTH_IN_SECONDS</source>
        <translation>ANZAHL_TITEL ANFANG... LÄNGE_IN_SEKUNDEN</translation>
    </message>
    <message>
        <source>&amp;TOC:</source>
        <translation>&amp;Inhaltsverzeichnis:</translation>
    </message>
    <message>
        <source>A&amp;dd TOC</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation>CD nach dem Erfassen automatisch auswerfen</translation>
    </message>
    <message>
        <source>Automatically import CD when inserted</source>
        <translation>CD beim Einlegen automatisch importieren</translation>
    </message>
    <message>
        <source>%1 – %2 tracks (%3)</source>
        <translation>%1 – %2 Titel (%3)</translation>
    </message>
</context>
<context>
    <name>CChartDlg</name>
    <message>
        <source>Document Statistics</source>
        <translation>Dokumentstatistik</translation>
    </message>
    <message>
        <source>Statistic:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source># Max of items (0 = All):</source>
        <translation>Max. Anzahl Einträge (0 = alle):</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>Incline angle</source>
        <translation>Neigungswinkel</translation>
    </message>
    <message>
        <source>Adjust gradient</source>
        <translation>Farbverlauf anpassen</translation>
    </message>
    <message>
        <source>Separate index</source>
        <translation>Segment herausrücken</translation>
    </message>
    <message>
        <source>3d Transparency</source>
        <translation>3D-Transparenz</translation>
    </message>
    <message>
        <source>Number of items (Document):</source>
        <translation>Anzahl der Einträge (Dokument):</translation>
    </message>
    <message>
        <source>Number of items (Selection):</source>
        <translation>Anzahl der Einträge (Auswahl):</translation>
    </message>
    <message>
        <source>Total Value (Selection):</source>
        <translation>Gesamtwert (Auswahl):</translation>
    </message>
    <message>
        <source>Quantity of items (Selection):</source>
        <translation>Stückzahl (Auswahl):</translation>
    </message>
    <message>
        <source>Reserved items (Selection):</source>
        <translation>Reservierte Einträge (Auswahl):</translation>
    </message>
    <message>
        <source>Lent items (Selection):</source>
        <translation>Verliehene Einträge (Auswahl):</translation>
    </message>
    <message>
        <source>Late items (Selection):</source>
        <translation>Überfällige Einträge (Auswahl):</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>CComparisonDialog</name>
    <message>
        <source>Changes since the version saved on %1</source>
        <translation>Änderungen seit der am %1 gespeicherten Fassung</translation>
    </message>
    <message>
        <source>Changed: %1, added since: %2, removed since: %3, unchanged: %4.</source>
        <translation>Geändert: %1, seitdem hinzugefügt: %2, seitdem entfernt: %3, unverändert: %4.</translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation>Eintrag oder Feld</translation>
    </message>
    <message>
        <source>In the version</source>
        <translation>In der Fassung</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>added since</source>
        <translation>seitdem hinzugefügt</translation>
    </message>
    <message>
        <source>removed since</source>
        <translation>seitdem entfernt</translation>
    </message>
</context>
<context>
    <name>CCsvUpdateDialog</name>
    <message>
        <source>Update from Text/CSV</source>
        <translation>Aus Text/CSV aktualisieren</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation>Eintrag oder Feld</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>From the file</source>
        <translation>Aus der Datei</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Match items by:</source>
        <translation>Einträge &amp;zuordnen nach:</translation>
    </message>
    <message>
        <source>new item</source>
        <translation>neuer Eintrag</translation>
    </message>
    <message>
        <source>unmatched: %1</source>
        <translation>ohne Zuordnung: %1</translation>
    </message>
    <message>
        <source>To change: %1, new: %2, unmatched: %3, unchanged: %4.</source>
        <translation>Zu ändern: %1, neu: %2, ohne Zuordnung: %3, unverändert: %4.</translation>
    </message>
</context>
<context>
    <name>CCustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>&amp;Quick Access Toolbar</source>
        <translation>&amp;Schnellzugriffsleiste</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>&amp;Hinzufügen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Commands:</source>
        <translation>&amp;Befehle:</translation>
    </message>
    <message>
        <source>Quick access &amp;toolbar:</source>
        <translation>Schnell&amp;zugriffsleiste:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;New keys:</source>
        <translation>&amp;Neue Tasten:</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>Zu&amp;weisen</translation>
    </message>
    <message>
        <source>Re&amp;move Keys</source>
        <translation>Tasten ent&amp;fernen</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <source>%1 no longer belongs to: %2</source>
        <translation>%1 gehört nicht mehr zu: %2</translation>
    </message>
</context>
<context>
    <name>CDocumentPropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>LOAD built-in category lists for this document</source>
        <translation>Eingebaute Kategorielisten für dieses Dokument LADEN</translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation>Rückgabedatum am &amp;Wochenende verschieben auf nächsten</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Do &amp;not apply these rules</source>
        <translation>Diese Regeln &amp;nicht anwenden</translation>
    </message>
    <message>
        <source>This Invenario Inventory is owned by:</source>
        <translation>Besitzer dieses Invenario-Inventars:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Document Title</source>
        <translation>Titel des Dokuments</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Automatic reference</source>
        <translation>Automatische Referenz</translation>
    </message>
    <message>
        <source>Initial/current #</source>
        <translation>Anfangs-/aktuelle Nummer</translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation>Rückgabe verliehener Einträge am Tag +</translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation>Max. Anzahl Einträge pro Entleiher</translation>
    </message>
    <message>
        <source>&amp;Default (click to change)</source>
        <translation>&amp;Standard (zum Ändern klicken)</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Hide the filter bar and show every item</source>
        <translation>Filterleiste ausblenden und alle Einträge zeigen</translation>
    </message>
</context>
<context>
    <name>CFilterPropertiesDialog</name>
    <message>
        <source>CddB/FreeDB</source>
        <translation>CddB/FreeDB</translation>
    </message>
    <message>
        <source>Website Query</source>
        <translation>Website-Abfrage</translation>
    </message>
    <message>
        <source>Folders Scan</source>
        <translation>Ordnerdurchlauf</translation>
    </message>
    <message>
        <source>CSV + HTML</source>
        <translation>CSV + HTML</translation>
    </message>
    <message>
        <source>Always create CD information (even if not found in CD database)</source>
        <translation>CD-Angaben immer anlegen (auch wenn nicht in der CD-Datenbank gefunden)</translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation>CD nach dem Erfassen automatisch auswerfen</translation>
    </message>
    <message>
        <source>PROXY settings will be used for cddb requests (see Connectivity Preferences tab)</source>
        <translation>Für cddb-Anfragen werden die PROXY-Einstellungen verwendet (siehe Registerkarte Verbindung der Einstellungen)</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Port :</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Adress:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Default track length (if undetermined):</source>
        <translation>Standardlänge eines Titels (falls unbestimmt):</translation>
    </message>
    <message>
        <source>CSV Import/Export settings</source>
        <translation>Einstellungen für CSV-Import/-Export</translation>
    </message>
    <message>
        <source>Export fields between quotes</source>
        <translation>Felder in Anführungszeichen exportieren</translation>
    </message>
    <message>
        <source>Export field headers on 1st row</source>
        <translation>Feldüberschriften in der 1. Zeile exportieren</translation>
    </message>
    <message>
        <source>Include items index/number</source>
        <translation>Nummer der Einträge mit ausgeben</translation>
    </message>
    <message>
        <source>Use fixed-length columns</source>
        <translation>Spalten fester Breite verwenden</translation>
    </message>
    <message>
        <source>Note: CSV Import requires a particular field order, check an export result to verify order.</source>
        <translation>Hinweis: Der CSV-Import verlangt eine bestimmte Feldreihenfolge; prüfen Sie sie an einem Exportergebnis.</translation>
    </message>
    <message>
        <source>Field separator:</source>
        <translation>Feldtrennzeichen:</translation>
    </message>
    <message>
        <source>HTML Export settings</source>
        <translation>Einstellungen für HTML-Export</translation>
    </message>
    <message>
        <source>Copy Invenario icons to destination folder</source>
        <translation>Invenario-Symbole in den Zielordner kopieren</translation>
    </message>
    <message>
        <source>Copy Items pictures to destination folder</source>
        <translation>Bilder der Einträge in den Zielordner kopieren</translation>
    </message>
    <message>
        <source>Set output html filename with item&apos;s title (see &quot;?&quot; button)</source>
        <translation>HTML-Dateinamen aus dem Titel des Eintrags bilden (siehe Schaltfläche „?“)</translation>
    </message>
    <message>
        <source>Template modes</source>
        <translation>Vorlagenmodi</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Vorlagendatei:</translation>
    </message>
    <message>
        <source>Icons folder:</source>
        <translation>Symbolordner:</translation>
    </message>
</context>
<context>
    <name>CFolderScanPage</name>
    <message>
        <source>Scan selected folder and its subfolders</source>
        <translation>Gewählten Ordner und seine Unterordner durchsuchen</translation>
    </message>
    <message>
        <source>Scan All Files</source>
        <translation>Alle Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Scan only files matching extensions (separate with ;)</source>
        <translation>Nur Dateien mit diesen Erweiterungen durchsuchen (mit ; trennen)</translation>
    </message>
    <message>
        <source>Read file metatags, analyze file contents</source>
        <translation>Metadaten der Dateien lesen, Dateiinhalt analysieren</translation>
    </message>
    <message>
        <source>Add folder path to Custom1 field</source>
        <translation>Ordnerpfad in das Feld Custom1 eintragen</translation>
    </message>
    <message>
        <source>Link scanned File to imported entry</source>
        <translation>Durchsuchte Datei mit dem importierten Eintrag verknüpfen</translation>
    </message>
    <message>
        <source>Folder to Scan:</source>
        <translation>Zu durchsuchender Ordner:</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Dateierweiterungen:</translation>
    </message>
</context>
<context>
    <name>CGroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column.</source>
        <translation>Ziehen Sie eine Spaltenüberschrift hierher, um nach dieser Spalte zu gruppieren.</translation>
    </message>
</context>
<context>
    <name>CIconPopup</name>
    <message>
        <source>No Icons.</source>
        <translation>Keine Symbole.</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Addieren</translation>
    </message>
    <message>
        <source>&amp;Multiply</source>
        <translation>&amp;Multiplizieren</translation>
    </message>
</context>
<context>
    <name>CItemDialog</name>
    <message>
        <source>Lend</source>
        <translation>Verleihen</translation>
    </message>
</context>
<context>
    <name>CLinksEditPage</name>
    <message>
        <source>Links Management</source>
        <translation>Linkverwaltung</translation>
    </message>
    <message>
        <source>Links are kept for titles, brands and authors: every item with that title, brand or author shares them. Choose or type a source, then add internet or file links; edit a link in place with a double-click.</source>
        <translation>Links werden für Titel, Marken und Autoren gespeichert: Alle Einträge mit diesem Titel, dieser Marke oder diesem Autor teilen sie. Wählen Sie eine Quelle oder geben Sie eine ein, fügen Sie dann Internet- oder Datei-Links hinzu; mit einem Doppelklick bearbeiten Sie einen Link direkt.</translation>
    </message>
    <message>
        <source>Available sources:</source>
        <translation>Verfügbare Quellen:</translation>
    </message>
    <message>
        <source>Already assigned Links</source>
        <translation>Bereits zugeordnete Links</translation>
    </message>
</context>
<context>
    <name>CListsEditPage</name>
    <message>
        <source>Predefined Lists</source>
        <translation>Vordefinierte Listen</translation>
    </message>
    <message>
        <source>You can manage the pre-defined LISTs that are available when adding/editing an item, they are saved with the document. Changes won&apos;t affect current entries. Click Cancel to discard your changes.</source>
        <translation>Hier verwalten Sie die vordefinierten LISTEN, die beim Hinzufügen oder Bearbeiten eines Eintrags zur Auswahl stehen; sie werden mit dem Dokument gespeichert. Änderungen wirken sich nicht auf vorhandene Einträge aus. Klicken Sie auf „Abbrechen“, um Ihre Änderungen zu verwerfen.</translation>
    </message>
</context>
<context>
    <name>CLoansDialog</name>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Rückgabe</translation>
    </message>
    <message>
        <source>Re&amp;mind</source>
        <translation>&amp;Erinnern</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Ausleihen</translation>
    </message>
    <message>
        <source>Days late</source>
        <translation>Tage überfällig</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Entleiher</translation>
    </message>
    <message>
        <source>Lent on</source>
        <translation>Verliehen am</translation>
    </message>
    <message>
        <source>Due on</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reserviert</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Restored the version saved on %1. The catalogue as it was before is kept as a version.</source>
        <translation>Die am %1 gespeicherte Fassung wurde wiederhergestellt. Der vorherige Stand des Katalogs wird als Fassung aufbewahrt.</translation>
    </message>
    <message>
        <source>Add Entry...</source>
        <translation>Eintrag hinzufügen...</translation>
    </message>
    <message>
        <source>Lend Group Items...</source>
        <translation>Einträge der Gruppe verleihen...</translation>
    </message>
    <message>
        <source>Lend Top Borrower</source>
        <translation>Verleihen an</translation>
    </message>
    <message>
        <source>Delete Group...</source>
        <translation>Gruppe löschen...</translation>
    </message>
    <message>
        <source>Set Ratin&amp;g</source>
        <translation>Bewertung &amp;setzen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>CNewDocPage</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Video library</source>
        <translation>Videosammlung</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Audiosammlung</translation>
    </message>
    <message>
        <source>Software library</source>
        <translation>Softwaresammlung</translation>
    </message>
    <message>
        <source>Book library</source>
        <translation>Büchersammlung</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Sammlerstücke</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Collectible</source>
        <translation>Sammlerstück</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>CPeopleEditPage</name>
    <message>
        <source>People Management</source>
        <translation>Entleiherverwaltung</translation>
    </message>
</context>
<context>
    <name>CRecoverySheet</name>
    <message>
        <source>(never saved)</source>
        <translation>(nie gespeichert)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Last recovery copy</source>
        <translation>Letzte Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>Changed items</source>
        <translation>Geänderte Einträge</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Keep for later</source>
        <translation>Für &amp;später aufheben</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>CReportSampleView</name>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Quantity &apos;%1&apos;</source>
        <translation>Anzahl „%1“</translation>
    </message>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>„%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
</context>
<context>
    <name>CRibbonBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Schnellzugriffsleiste anpassen</translation>
    </message>
</context>
<context>
    <name>CShortcutField</name>
    <message>
        <source>Press the keys</source>
        <translation>Tasten drücken</translation>
    </message>
</context>
<context>
    <name>CSplashWindow</name>
    <message>
        <source>Catalogue and inventory manager for your collections of films, music, software, books and collectibles.</source>
        <translation>Katalog- und Inventarverwaltung für Ihre Sammlungen von Filmen, Musik, Software, Büchern und Sammlerstücken.</translation>
    </message>
    <message>
        <source>Release %1 — Tallowby</source>
        <translation>Version %1 — Tallowby</translation>
    </message>
</context>
<context>
    <name>CTableImportDialog</name>
    <message>
        <source>The first &amp;row names the columns</source>
        <translation>Die erste &amp;Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Quote:</source>
        <translation>&amp;Anführungszeichen:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>Saved mappings</source>
        <translation>Gespeicherte Zuordnungen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>Sa&amp;ve Mapping...</source>
        <translation>Zuordnung &amp;speichern...</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>First values</source>
        <translation>Erste Werte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>(choose a saved mapping)</source>
        <translation>(gespeicherte Zuordnung wählen)</translation>
    </message>
    <message>
        <source>&amp;Columns of the file and the fields they go to:</source>
        <translation>Spalten der Datei und die &amp;Felder, in die sie gehen:</translation>
    </message>
    <message>
        <source>&amp;Preview of the first items:</source>
        <translation>V&amp;orschau der ersten Einträge:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>(ignore)</source>
        <translation>(ignorieren)</translation>
    </message>
    <message>
        <source>Rows: %1, items: %2, rows without a title (skipped): %3.</source>
        <translation>Zeilen: %1, Einträge: %2, Zeilen ohne Titel (übersprungen): %3.</translation>
    </message>
    <message>
        <source>Save Mapping</source>
        <translation>Zuordnung speichern</translation>
    </message>
    <message>
        <source>&amp;Name of the mapping:</source>
        <translation>&amp;Name der Zuordnung:</translation>
    </message>
    <message>
        <source>A mapping named &quot;%1&quot; exists. Replace it?</source>
        <translation>Eine Zuordnung namens „%1“ ist schon vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>The mapping could not be saved under &quot;%1&quot;.</source>
        <translation>Die Zuordnung konnte nicht unter „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Comma ( , )</source>
        <translation>Komma ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <translation>Semikolon ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar ( | )</source>
        <translation>Senkrechter Strich ( | )</translation>
    </message>
    <message>
        <source>Double quote ( &quot; )</source>
        <translation>Doppeltes Anführungszeichen ( &quot; )</translation>
    </message>
    <message>
        <source>Single quote ( &apos; )</source>
        <translation>Einfaches Anführungszeichen ( &apos; )</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
</context>
<context>
    <name>CVersionsSheet</name>
    <message>
        <source>Versions of %1</source>
        <translation>Fassungen von %1</translation>
    </message>
    <message>
        <source>&amp;Earlier versions of %1, newest first:</source>
        <translation>&amp;Frühere Fassungen von %1, neueste zuerst:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Open as a copy</source>
        <translation>Als &amp;Kopie öffnen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CWebQueryPage</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Test this site...</source>
        <translation>Diese Site &amp;testen...</translation>
    </message>
    <message>
        <source>Site &amp;Key...</source>
        <translation>Site-&amp;Schlüssel...</translation>
    </message>
    <message>
        <source>&amp;Validate results before importing</source>
        <translation>Ergebnisse vor dem Import &amp;prüfen</translation>
    </message>
    <message>
        <source>Auto-&amp;correct cast</source>
        <translation>Schreibweise automatisch &amp;korrigieren</translation>
    </message>
    <message>
        <source>Add internet &amp;link</source>
        <translation>Internet-&amp;Link hinzufügen</translation>
    </message>
    <message>
        <source>Import &amp;picture file (if found)</source>
        <translation>B&amp;ilddatei importieren (falls gefunden)</translation>
    </message>
    <message>
        <source>Add link to &amp;hosted picture source</source>
        <translation>Link zur Bild&amp;quelle im Internet hinzufügen</translation>
    </message>
    <message>
        <source>Ver&amp;bose/debug mode</source>
        <translation>&amp;Ausführlicher/Debug-Modus</translation>
    </message>
    <message>
        <source>Save server pages to Invenario &amp;folder</source>
        <translation>Serverseiten im Invenario-&amp;Ordner speichern</translation>
    </message>
    <message>
        <source>Default &amp;DVD filter</source>
        <translation>Standard-&amp;DVD-Filter</translation>
    </message>
    <message>
        <source>Default e&amp;Bay filter</source>
        <translation>Standard-&amp;eBay-Filter</translation>
    </message>
    <message>
        <source>&amp;Websites:</source>
        <translation>&amp;Websites:</translation>
    </message>
    <message>
        <source>Test this site</source>
        <translation>Diese Site testen</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Collapse &amp;All Groups</source>
        <translation>&amp;Alle Gruppen zuklappen</translation>
    </message>
    <message>
        <source>E&amp;xpand All Groups</source>
        <translation>Alle Gruppen au&amp;fklappen</translation>
    </message>
    <message>
        <source>Toggle Preview mode</source>
        <translation>Vorschaumodus ein/aus</translation>
    </message>
    <message>
        <source>&amp;Delete Selected...	Delete</source>
        <translation>&amp;Löschen...	Delete</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>A&amp;usschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Empty Clipboard</source>
        <translation>&amp;Zwischenablage leeren</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Suchen...	Ctrl+F</translation>
    </message>
    <message>
        <source>Edit Selected...</source>
        <translation>Auswahl bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Clear Rating</source>
        <translation>Bewertung &amp;löschen</translation>
    </message>
    <message>
        <source>Rating &amp;1</source>
        <translation>Bewertung &amp;1</translation>
    </message>
    <message>
        <source>Rating &amp;2</source>
        <translation>Bewertung &amp;2</translation>
    </message>
    <message>
        <source>Rating &amp;3</source>
        <translation>Bewertung &amp;3</translation>
    </message>
    <message>
        <source>Rating &amp;4</source>
        <translation>Bewertung &amp;4</translation>
    </message>
    <message>
        <source>Rating &amp;5</source>
        <translation>Bewertung &amp;5</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Open Links</source>
        <translation>Links öffnen</translation>
    </message>
    <message>
        <source>Reassess Values...</source>
        <translation>Werte neu bewerten...</translation>
    </message>
    <message>
        <source>Reference recalculation</source>
        <translation>Referenzen neu berechnen</translation>
    </message>
    <message>
        <source>&amp;Lend Item...	Ctrl+L</source>
        <translation>&amp;Verleihen...	Ctrl+L</translation>
    </message>
    <message>
        <source>Lend &amp;Return	Ctrl+R</source>
        <translation>&amp;Rückgabe	Ctrl+R</translation>
    </message>
    <message>
        <source>Quick Lend Report</source>
        <translation>Kurzer Verleihbericht</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print &amp;Direct</source>
        <translation>D&amp;irekt drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>Toggle Group By box</source>
        <translation>Gruppierfeld ein/aus</translation>
    </message>
    <message>
        <source>Shade group headings</source>
        <translation>Überschriften schattieren</translation>
    </message>
    <message>
        <source>Bold group rows</source>
        <translation>Gruppenzeilen fett</translation>
    </message>
    <message>
        <source>Show Filter Bar</source>
        <translation>Filterleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Horizontal scrollbar</source>
        <translation>&amp;Waagerechte Bildlaufleiste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...	F12</source>
        <translation>Speichern &amp;unter...	F12</translation>
    </message>
    <message>
        <source>Customi&amp;ze Headers...</source>
        <translation>Überschriften an&amp;passen...</translation>
    </message>
    <message>
        <source>&amp;Document Properties...</source>
        <translation>&amp;Dokumenteigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Add New Entry...	Insert</source>
        <translation>Neuen &amp;Eintrag hinzufügen...	Insert</translation>
    </message>
    <message>
        <source>Import &amp;Invenario 6.x...</source>
        <translation>&amp;Invenario 6.x importieren...</translation>
    </message>
    <message>
        <source>Type Clean-up</source>
        <translation>Arten aufräumen</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>&amp;Per E-Mail senden...</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>F&amp;assungen...</translation>
    </message>
    <message>
        <source>Send by Mail...</source>
        <translation>Per E-Mail senden...</translation>
    </message>
    <message>
        <source>Late Mail Reminder...</source>
        <translation>Erinnerung per E-Mail...</translation>
    </message>
    <message>
        <source>Late Items Mail Reminder...</source>
        <translation>Erinnerung für alle Überfälligen...</translation>
    </message>
    <message>
        <source>Text/CSV</source>
        <translation>Text/CSV</translation>
    </message>
    <message>
        <source>Import &amp;Table...</source>
        <translation>&amp;Tabelle importieren...</translation>
    </message>
    <message>
        <source>Import T&amp;ellico...</source>
        <translation>T&amp;ellico importieren...</translation>
    </message>
    <message>
        <source>Import &amp;GCstar...</source>
        <translation>&amp;GCstar importieren...</translation>
    </message>
    <message>
        <source>Add by &amp;Code...	Ctrl+Shift+B</source>
        <translation>Per &amp;Code hinzufügen...	Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>&amp;Update from Text/CSV...</source>
        <translation>Aus Text/CSV &amp;aktualisieren...</translation>
    </message>
    <message>
        <source>Save As &amp;Web Page...</source>
        <translation>Als &amp;Webseite speichern...</translation>
    </message>
    <message>
        <source>Tellico-compatible file...</source>
        <translation>Tellico-kompatible Datei...</translation>
    </message>
    <message>
        <source>Cddb (Audio CD)</source>
        <translation>Cddb (Audio-CD)</translation>
    </message>
    <message>
        <source>Website query</source>
        <translation>Website-Abfrage</translation>
    </message>
    <message>
        <source>DVD Internet query</source>
        <translation>DVD-Website-Abfrage</translation>
    </message>
    <message>
        <source>eBay query</source>
        <translation>eBay-Abfrage</translation>
    </message>
    <message>
        <source>Folder File Scan</source>
        <translation>Ordnerdurchlauf</translation>
    </message>
    <message>
        <source>Last	Ctrl+I</source>
        <translation>Letzter Importfilter	Ctrl+I</translation>
    </message>
    <message>
        <source>Last	Ctrl+E</source>
        <translation>Letzter Exportfilter	Ctrl+E</translation>
    </message>
    <message>
        <source>Statistics and Charts...	Ctrl+Q</source>
        <translation>Statistik und Diagramme...	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Anpassen...</translation>
    </message>
    <message>
        <source>Opt&amp;ions</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Customize Quick Access Toolbar...</source>
        <translation>Schnellzugriffsleiste &amp;anpassen...</translation>
    </message>
    <message>
        <source>&amp;Categories and Lists...	Ctrl+T</source>
        <translation>&amp;Kategorien und Listen...	Ctrl+T</translation>
    </message>
    <message>
        <source>Links management...</source>
        <translation>Links verwalten...</translation>
    </message>
    <message>
        <source>Borrowers management...</source>
        <translation>Entleiher verwalten...</translation>
    </message>
    <message>
        <source>&amp;Loans...</source>
        <translation>&amp;Verleih...</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <translation>Vorschaubereich anzeigen</translation>
    </message>
    <message>
        <source>Cop&amp;y Picture	Ctrl+Shift+C</source>
        <translation>&amp;Bild kopieren	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;View Picture</source>
        <translation>Bild &amp;ansehen</translation>
    </message>
    <message>
        <source>I&amp;mport pictures...</source>
        <translation>Bilder &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Check software updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Next Pane	F6</source>
        <translation>Nächster Bereich	F6</translation>
    </message>
    <message>
        <source>Previous Pane	Shift+F6</source>
        <translation>Voriger Bereich	Shift+F6</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>D&amp;rucker einrichten...</translation>
    </message>
    <message>
        <source>&amp;About Invenario...</source>
        <translation>Ü&amp;ber Invenario...</translation>
    </message>
    <message>
        <source>Invenario &amp;Website</source>
        <translation>Invenario-&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Online help and FAQs	F1</source>
        <translation>&amp;Online-Hilfe und häufige Fragen	F1</translation>
    </message>
    <message>
        <source>Restore &amp;default settings...</source>
        <translation>&amp;Standardeinstellungen wiederherstellen...</translation>
    </message>
    <message>
        <source>Open Lend log</source>
        <translation>Verleihprotokoll öffnen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>&amp;&amp;d   Short date format</source>
        <translation>&amp;&amp;d   Kurzes Datumsformat</translation>
    </message>
    <message>
        <source>&amp;&amp;D   Long date format</source>
        <translation>&amp;&amp;D   Langes Datumsformat</translation>
    </message>
    <message>
        <source>&amp;&amp;t   Time</source>
        <translation>&amp;&amp;t   Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;&amp;T   Time (24 hour)</source>
        <translation>&amp;&amp;T   Uhrzeit (24 Stunden)</translation>
    </message>
    <message>
        <source>&amp;&amp;p   Page Number</source>
        <translation>&amp;&amp;p   Seitenzahl</translation>
    </message>
    <message>
        <source>&amp;&amp;P   Number of Pages</source>
        <translation>&amp;&amp;P   Anzahl der Seiten</translation>
    </message>
    <message>
        <source>&amp;&amp;b   Left Alignment &amp;&amp;b Center Alignment &amp;&amp;b Right Alignment</source>
        <translation>&amp;&amp;b   Linksbündig &amp;&amp;b Zentriert &amp;&amp;b Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;&amp;w   Window Title</source>
        <translation>&amp;&amp;w   Fenstertitel</translation>
    </message>
    <message>
        <source>&amp;&amp;u   Owner</source>
        <translation>&amp;&amp;u   Besitzer</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp;&amp;  Ampersand (&amp;&amp;)</source>
        <translation>&amp;&amp;&amp;&amp;  Und-Zeichen (&amp;&amp;)</translation>
    </message>
    <message>
        <source>\n   New Line</source>
        <translation>\n   Neue Zeile</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>(applies at the next start)</source>
        <translation>(gilt ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Confirm before delete item(s)</source>
        <translation>Vor dem Löschen von Einträgen nachfragen</translation>
    </message>
    <message>
        <source>Categories and Lists auto-update</source>
        <translation>Kategorien und Listen automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Load previously opened documents at startup</source>
        <translation>Zuletzt geöffnete Dokumente beim Start laden</translation>
    </message>
    <message>
        <source>Auto-calculate Reference if present</source>
        <translation>Referenz automatisch berechnen, falls vorhanden</translation>
    </message>
    <message>
        <source>Copy main selected props on new item</source>
        <translation>Wichtigste Eigenschaften der Auswahl in neuen Eintrag übernehmen</translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation>Format der Kopfzeile:</translation>
    </message>
    <message>
        <source>Footer format:</source>
        <translation>Format der Fußzeile:</translation>
    </message>
    <message>
        <source>Folder path for configuration, borrowers files</source>
        <translation>Ordner für Konfigurations- und Entleiherdateien</translation>
    </message>
    <message>
        <source>Default Pictures folder path (can be changed at document level)</source>
        <translation>Standard-Bilderordner (im Dokument änderbar)</translation>
    </message>
    <message>
        <source>Minutes between recovery copies of unsaved work (0: none)</source>
        <translation>Minuten zwischen Wiederherstellungskopien ungespeicherter Arbeit (0: keine)</translation>
    </message>
    <message>
        <source>Earlier versions kept of each catalogue: the last</source>
        <translation>Aufbewahrte frühere Fassungen jedes Katalogs: die letzten</translation>
    </message>
    <message>
        <source>and the last one of each day for this many days</source>
        <translation>und die letzte jedes Tages für so viele Tage</translation>
    </message>
    <message>
        <source>within this many times the catalogue&apos;s size in all</source>
        <translation>insgesamt höchstens so viel Mal die Größe des Katalogs</translation>
    </message>
    <message>
        <source>Folder of the earlier versions (empty: a hidden folder beside each catalogue)</source>
        <translation>Ordner der früheren Fassungen (leer: ein versteckter Ordner neben jedem Katalog)</translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation>Rückgabe verliehener Einträge am Tag +</translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation>Max. Anzahl Einträge pro Entleiher</translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation>Rückgabedatum am &amp;Wochenende verschieben auf nächsten</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Display Warning on late returns</source>
        <translation>Bei überfälliger Rückgabe warnen</translation>
    </message>
    <message>
        <source>Do not apply these rules</source>
        <translation>Diese Regeln nicht anwenden</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Verliehen</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Lending log file full path</source>
        <translation>Vollständiger Pfad des Verleihprotokolls</translation>
    </message>
    <message>
        <source>Lend log syntax for lent items:</source>
        <translation>Protokollformat für verliehene Einträge:</translation>
    </message>
    <message>
        <source>Return log syntax for returned items:</source>
        <translation>Protokollformat für zurückgegebene Einträge:</translation>
    </message>
    <message>
        <source>Lending rules changes will NOT apply to existing documents (see document properties)</source>
        <translation>Änderungen der Verleihregeln gelten NICHT für vorhandene Dokumente (siehe Dokumenteigenschaften)</translation>
    </message>
    <message>
        <source>Sender&apos;s email / address:</source>
        <translation>E-Mail des Absenders / Adresse:</translation>
    </message>
    <message>
        <source>Attach item(s) picture with emails</source>
        <translation>Bilder der Einträge an E-Mails anhängen</translation>
    </message>
    <message>
        <source>Attach items associated links and files with emails</source>
        <translation>Verknüpfte Links und Dateien der Einträge an E-Mails anhängen</translation>
    </message>
    <message>
        <source>Always open emails for edit/review before sending</source>
        <translation>E-Mails vor dem Senden immer zum Bearbeiten/Durchsehen öffnen</translation>
    </message>
    <message>
        <source>&quot;Late for return&quot; items email message template file:</source>
        <translation>Vorlagendatei der E-Mail für Einträge mit „überfälliger Rückgabe“:</translation>
    </message>
    <message>
        <source>Default message template for emailing item(s):</source>
        <translation>Standardvorlage der Nachricht beim Senden von Einträgen:</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Proxy-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy user:</source>
        <translation>Proxy-Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Contact address for web sites (e-mail or web page):</source>
        <translation>Kontaktadresse für Websites (E-Mail oder Webseite):</translation>
    </message>
    <message>
        <source>Time to connect (seconds):</source>
        <translation>Zeit für den Verbindungsaufbau (Sekunden):</translation>
    </message>
    <message>
        <source>Time without data (seconds):</source>
        <translation>Zeit ohne Daten (Sekunden):</translation>
    </message>
    <message>
        <source>Longest transfer (seconds):</source>
        <translation>Längste Übertragung (Sekunden):</translation>
    </message>
    <message>
        <source>Largest reply (MB):</source>
        <translation>Größte Antwort (MB):</translation>
    </message>
    <message>
        <source>Update address (folder of the release information):</source>
        <translation>Aktualisierungsadresse (Ordner der Versionsinformationen):</translation>
    </message>
    <message>
        <source>Mail server (SMTP):</source>
        <translation>Mailserver (SMTP):</translation>
    </message>
    <message>
        <source>Mail server port:</source>
        <translation>Port des Mailservers:</translation>
    </message>
    <message>
        <source>STARTTLS when the server offers it</source>
        <translation>STARTTLS, wenn der Server es anbietet</translation>
    </message>
    <message>
        <source>STARTTLS required</source>
        <translation>STARTTLS erforderlich</translation>
    </message>
    <message>
        <source>TLS from the start (SMTPS)</source>
        <translation>TLS von Anfang an (SMTPS)</translation>
    </message>
    <message>
        <source>Mail server security:</source>
        <translation>Sicherheit des Mailservers:</translation>
    </message>
    <message>
        <source>Mail server user:</source>
        <translation>Benutzer des Mailservers:</translation>
    </message>
    <message>
        <source>Mail server password:</source>
        <translation>Passwort des Mailservers:</translation>
    </message>
    <message>
        <source>Send late reminders automatically</source>
        <translation>Erinnerungen an Überfällige automatisch senden</translation>
    </message>
    <message>
        <source>Automatically update default lists</source>
        <translation>Standardlisten automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Display a summary after completion</source>
        <translation>Nach Abschluss eine Übersicht anzeigen</translation>
    </message>
    <message>
        <source>Open exported file for viewing</source>
        <translation>Exportierte Datei zum Ansehen öffnen</translation>
    </message>
    <message>
        <source>Force auto-reference calculation (if reference set)</source>
        <translation>Automatische Referenzberechnung erzwingen (falls Referenz festgelegt)</translation>
    </message>
    <message>
        <source>Always show filter properties before imp/export</source>
        <translation>Vor Import/Export immer die Filtereigenschaften zeigen</translation>
    </message>
    <message>
        <source>Import Autorun on CD/USB/Media insertion</source>
        <translation>Beim Einlegen von CD/USB/Medien automatisch importieren</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Lending</source>
        <translation>Verleih</translation>
    </message>
    <message>
        <source>Connectivity</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message numerus="yes">
        <source>%n late reminder(s) sent</source>
        <translation>
            <numerusform>%n Erinnerung gesendet</numerusform>
            <numerusform>%n Erinnerungen gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;To (several addresses separated by &quot;;&quot;):</source>
        <translation>&amp;An (mehrere Adressen durch „;“ getrennt):</translation>
    </message>
    <message>
        <source>&amp;Message: this text comes before the descriptions of the items, their pictures and linked files attached; &quot;&amp;&amp;n&quot; stands for the document owner.</source>
        <translation>&amp;Nachricht: Dieser Text steht vor den Beschreibungen der Einträge, deren Bilder und verknüpfte Dateien angehängt werden; „&amp;&amp;n“ steht für den Besitzer des Dokuments.</translation>
    </message>
    <message>
        <source>Open message for review (user validation before sending email)</source>
        <translation>Nachricht zur Durchsicht öffnen (Bestätigung vor dem Senden der E-Mail)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Borrowers</source>
        <translation>Entleiher</translation>
    </message>
    <message>
        <source>Site Key</source>
        <translation>Site-Schlüssel</translation>
    </message>
    <message>
        <source>%1 for %2 (kept protected; leave empty to forget it):</source>
        <translation>%1 für %2 (wird geschützt gespeichert; zum Entfernen leer lassen):</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Kopfzeile:</translation>
    </message>
    <message>
        <source>&amp;Footer:</source>
        <translation>&amp;Fußzeile:</translation>
    </message>
    <message>
        <source>&amp;Paper, orientation and margins...</source>
        <translation>&amp;Papier, Ausrichtung und Ränder...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
</TS>
