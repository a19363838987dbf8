<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAddByCodeSheet</name>
    <message>
        <source>Site &amp;Key...</source>
        <translation>&amp;Clé du site...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Add Another Cop&amp;y</source>
        <translation>Ajouter un autre e&amp;xemplaire</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <source>Add by Code</source>
        <translation>Ajouter par code</translation>
    </message>
    <message>
        <source>Type or scan an ISBN, EAN or UPC, then Enter</source>
        <translation>Tapez ou scannez un ISBN, EAN ou UPC, puis Entrée</translation>
    </message>
    <message>
        <source>From &amp;Picture...</source>
        <translation>Depuis une &amp;image...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>C&amp;ode:</source>
        <translation>C&amp;ode :</translation>
    </message>
    <message>
        <source>waiting: %1</source>
        <translation>en attente : %1</translation>
    </message>
    <message>
        <source>no key entered</source>
        <translation>aucune clé saisie</translation>
    </message>
    <message>
        <source>no contact address</source>
        <translation>aucune adresse de contact</translation>
    </message>
    <message numerus="yes">
        <source>%n code(s): </source>
        <translation>
            <numerusform>%n code : </numerusform>
            <numerusform>%n codes : </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 not found, %3 looking up, %4 waiting, %5 failed, %6 invalid, %7 already there; %8 to add</source>
        <translation>%1 trouvé(s), %2 introuvable(s), %3 en recherche, %4 en attente, %5 en échec, %6 non valide(s), %7 déjà présent(s) ; %8 à ajouter</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) added to the catalogue.</source>
        <translation>
            <numerusform>%n élément ajouté au catalogue.</numerusform>
            <numerusform>%n éléments ajoutés au catalogue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos of barcodes</source>
        <translation>Photos de codes-barres</translation>
    </message>
</context>
<context>
    <name>CBrowsePicDlg</name>
    <message>
        <source>Image selection</source>
        <translation>Sélection d&apos;image</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (introuvable)</translation>
    </message>
</context>
<context>
    <name>CCddbAcquisitionDialog</name>
    <message>
        <source>Audio-CD Acquisition</source>
        <translation>Acquisition de CD audio</translation>
    </message>
    <message>
        <source>&amp;Acquire</source>
        <translation>&amp;Acquérir</translation>
    </message>
    <message>
        <source>&amp;Eject CD</source>
        <translation>Éjecter le &amp;CD</translation>
    </message>
    <message>
        <source>TRACKS OFFSET... LENGTH_IN_SECONDS</source>
        <translation>PISTES DÉBUT... DURÉE_EN_SECONDES</translation>
    </message>
    <message>
        <source>&amp;TOC:</source>
        <translation>&amp;TOC :</translation>
    </message>
    <message>
        <source>A&amp;dd TOC</source>
        <translation>A&amp;jouter la TOC</translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation>Éjecter le CD après l&apos;acquisition</translation>
    </message>
    <message>
        <source>Automatically import CD when inserted</source>
        <translation>Importer automatiquement le CD à son insertion</translation>
    </message>
    <message>
        <source>%1 – %2 tracks (%3)</source>
        <translation>%1 – %2 pistes (%3)</translation>
    </message>
</context>
<context>
    <name>CChartDlg</name>
    <message>
        <source>Document Statistics</source>
        <translation>Statistiques du document</translation>
    </message>
    <message>
        <source>Statistic:</source>
        <translation>Statistique :</translation>
    </message>
    <message>
        <source># Max of items (0 = All):</source>
        <translation>Nb max d&apos;éléments (0 = tous) :</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Angle de départ</translation>
    </message>
    <message>
        <source>Incline angle</source>
        <translation>Angle d&apos;inclinaison</translation>
    </message>
    <message>
        <source>Adjust gradient</source>
        <translation>Ajuster le dégradé</translation>
    </message>
    <message>
        <source>Separate index</source>
        <translation>Détacher la part</translation>
    </message>
    <message>
        <source>3d Transparency</source>
        <translation>Transparence 3D</translation>
    </message>
    <message>
        <source>Number of items (Document):</source>
        <translation>Nombre d&apos;éléments (document) :</translation>
    </message>
    <message>
        <source>Number of items (Selection):</source>
        <translation>Nombre d&apos;éléments (sélection) :</translation>
    </message>
    <message>
        <source>Total Value (Selection):</source>
        <translation>Valeur totale (sélection) :</translation>
    </message>
    <message>
        <source>Quantity of items (Selection):</source>
        <translation>Quantité d&apos;éléments (sélection) :</translation>
    </message>
    <message>
        <source>Reserved items (Selection):</source>
        <translation>Éléments réservés (sélection) :</translation>
    </message>
    <message>
        <source>Lent items (Selection):</source>
        <translation>Éléments prêtés (sélection) :</translation>
    </message>
    <message>
        <source>Late items (Selection):</source>
        <translation>Éléments en retard (sélection) :</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>read-only</source>
        <translation>lecture seule</translation>
    </message>
</context>
<context>
    <name>CComparisonDialog</name>
    <message>
        <source>Changes since the version saved on %1</source>
        <translation>Modifications depuis la version enregistrée le %1</translation>
    </message>
    <message>
        <source>Changed: %1, added since: %2, removed since: %3, unchanged: %4.</source>
        <translation>Modifiés : %1, ajoutés depuis : %2, supprimés depuis : %3, inchangés : %4.</translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation>Élément ou champ</translation>
    </message>
    <message>
        <source>In the version</source>
        <translation>Dans la version</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuellement</translation>
    </message>
    <message>
        <source>added since</source>
        <translation>ajouté depuis</translation>
    </message>
    <message>
        <source>removed since</source>
        <translation>supprimé depuis</translation>
    </message>
</context>
<context>
    <name>CCsvUpdateDialog</name>
    <message>
        <source>Update from Text/CSV</source>
        <translation>Mise à jour depuis Texte/CSV</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation>Élément ou champ</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuellement</translation>
    </message>
    <message>
        <source>From the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Match items by:</source>
        <translation>&amp;Identifier les éléments par :</translation>
    </message>
    <message>
        <source>new item</source>
        <translation>nouvel élément</translation>
    </message>
    <message>
        <source>unmatched: %1</source>
        <translation>sans correspondance : %1</translation>
    </message>
    <message>
        <source>To change: %1, new: %2, unmatched: %3, unchanged: %4.</source>
        <translation>À modifier : %1, nouveaux : %2, sans correspondance : %3, inchangés : %4.</translation>
    </message>
</context>
<context>
    <name>CCustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>&amp;Quick Access Toolbar</source>
        <translation>Barre d&apos;accès &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>C&amp;lavier</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>Ajou&amp;ter &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; R&amp;etirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Commands:</source>
        <translation>&amp;Commandes :</translation>
    </message>
    <message>
        <source>Quick access &amp;toolbar:</source>
        <translation>&amp;Barre d&apos;accès rapide :</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>&amp;New keys:</source>
        <translation>&amp;Nouvelles touches :</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>Attr&amp;ibuer</translation>
    </message>
    <message>
        <source>Re&amp;move Keys</source>
        <translation>&amp;Supprimer les touches</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>&amp;Tout réinitialiser</translation>
    </message>
    <message>
        <source>%1 no longer belongs to: %2</source>
        <translation>%1 n&apos;est plus attribué à : %2</translation>
    </message>
</context>
<context>
    <name>CDocumentPropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>En-têtes</translation>
    </message>
    <message>
        <source>LOAD built-in category lists for this document</source>
        <translation>CHARGER les listes de catégories intégrées pour ce document</translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation>Si la date de retour tombe un &amp;week-end, la reporter au</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Do &amp;not apply these rules</source>
        <translation>&amp;Ne pas appliquer ces règles</translation>
    </message>
    <message>
        <source>This Invenario Inventory is owned by:</source>
        <translation>Propriétaire de cet inventaire Invenario :</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Document Title</source>
        <translation>Titre du document</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>Automatic reference</source>
        <translation>Référence automatique</translation>
    </message>
    <message>
        <source>Initial/current #</source>
        <translation>N° initial/actuel</translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation>Les éléments prêtés sont à rendre à J +</translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation>Nb max d&apos;éléments par emprunteur</translation>
    </message>
    <message>
        <source>&amp;Default (click to change)</source>
        <translation>&amp;Par défaut (cliquez pour changer)</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Hide the filter bar and show every item</source>
        <translation>Masquer la barre de filtre et afficher tous les éléments</translation>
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
        <translation>Requête web</translation>
    </message>
    <message>
        <source>Folders Scan</source>
        <translation>Analyse de dossier</translation>
    </message>
    <message>
        <source>CSV + HTML</source>
        <translation>CSV + HTML</translation>
    </message>
    <message>
        <source>Always create CD information (even if not found in CD database)</source>
        <translation>Toujours créer les informations du CD (même s&apos;il est absent de la base de CD)</translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation>Éjecter le CD après l&apos;acquisition</translation>
    </message>
    <message>
        <source>PROXY settings will be used for cddb requests (see Connectivity Preferences tab)</source>
        <translation>Les paramètres du PROXY seront utilisés pour les requêtes cddb (voir l&apos;onglet Connectivité des Préférences)</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>&amp;Port :</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Adress:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <source>Default track length (if undetermined):</source>
        <translation>Durée de piste par défaut (si indéterminée) :</translation>
    </message>
    <message>
        <source>CSV Import/Export settings</source>
        <translation>Paramètres d&apos;import/export CSV</translation>
    </message>
    <message>
        <source>Export fields between quotes</source>
        <translation>Exporter les champs entre guillemets</translation>
    </message>
    <message>
        <source>Export field headers on 1st row</source>
        <translation>Exporter les en-têtes des champs sur la 1re ligne</translation>
    </message>
    <message>
        <source>Include items index/number</source>
        <translation>Inclure l&apos;index/numéro des éléments</translation>
    </message>
    <message>
        <source>Use fixed-length columns</source>
        <translation>Utiliser des colonnes de largeur fixe</translation>
    </message>
    <message>
        <source>Note: CSV Import requires a particular field order, check an export result to verify order.</source>
        <translation>Remarque : l&apos;import CSV exige un ordre précis des champs, vérifiez cet ordre sur le résultat d&apos;un export.</translation>
    </message>
    <message>
        <source>Field separator:</source>
        <translation>Séparateur de champs :</translation>
    </message>
    <message>
        <source>HTML Export settings</source>
        <translation>Paramètres d&apos;export HTML</translation>
    </message>
    <message>
        <source>Copy Invenario icons to destination folder</source>
        <translation>Copier les icônes d&apos;Invenario dans le dossier de destination</translation>
    </message>
    <message>
        <source>Copy Items pictures to destination folder</source>
        <translation>Copier les images des éléments dans le dossier de destination</translation>
    </message>
    <message>
        <source>Set output html filename with item&apos;s title (see &quot;?&quot; button)</source>
        <translation>Nommer le fichier html de sortie d&apos;après le titre de l&apos;élément (voir le bouton « ? »)</translation>
    </message>
    <message>
        <source>Template modes</source>
        <translation>Modes du modèle</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Fichier modèle :</translation>
    </message>
    <message>
        <source>Icons folder:</source>
        <translation>Dossier des icônes :</translation>
    </message>
</context>
<context>
    <name>CFolderScanPage</name>
    <message>
        <source>Scan selected folder and its subfolders</source>
        <translation>Analyser le dossier choisi et ses sous-dossiers</translation>
    </message>
    <message>
        <source>Scan All Files</source>
        <translation>Analyser tous les fichiers</translation>
    </message>
    <message>
        <source>Scan only files matching extensions (separate with ;)</source>
        <translation>Analyser seulement les fichiers ayant ces extensions (séparées par ;)</translation>
    </message>
    <message>
        <source>Read file metatags, analyze file contents</source>
        <translation>Lire les métadonnées des fichiers, analyser leur contenu</translation>
    </message>
    <message>
        <source>Add folder path to Custom1 field</source>
        <translation>Ajouter le chemin du dossier au champ Perso1</translation>
    </message>
    <message>
        <source>Link scanned File to imported entry</source>
        <translation>Lier le fichier analysé à l&apos;élément importé</translation>
    </message>
    <message>
        <source>Folder to Scan:</source>
        <translation>Dossier à analyser :</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Extensions de fichier :</translation>
    </message>
</context>
<context>
    <name>CGroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column.</source>
        <translation>Faites glisser un en-tête de colonne ici pour regrouper selon cette colonne.</translation>
    </message>
</context>
<context>
    <name>CIconPopup</name>
    <message>
        <source>No Icons.</source>
        <translation>Aucune icône.</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Multiply</source>
        <translation>&amp;Multiplier</translation>
    </message>
</context>
<context>
    <name>CItemDialog</name>
    <message>
        <source>Lend</source>
        <translation>Prêter</translation>
    </message>
</context>
<context>
    <name>CLinksEditPage</name>
    <message>
        <source>Links Management</source>
        <translation>Gestion des liens</translation>
    </message>
    <message>
        <source>Links are kept for titles, brands and authors: every item with that title, brand or author shares them. Choose or type a source, then add internet or file links; edit a link in place with a double-click.</source>
        <translation>Les liens sont conservés par titre, marque et auteur : tous les éléments ayant ce titre, cette marque ou cet auteur les partagent. Choisissez ou saisissez une source, puis ajoutez des liens Internet ou des liens vers des fichiers ; modifiez un lien sur place par un double-clic.</translation>
    </message>
    <message>
        <source>Available sources:</source>
        <translation>Sources disponibles :</translation>
    </message>
    <message>
        <source>Already assigned Links</source>
        <translation>Liens déjà attribués</translation>
    </message>
</context>
<context>
    <name>CListsEditPage</name>
    <message>
        <source>Predefined Lists</source>
        <translation>Listes prédéfinies</translation>
    </message>
    <message>
        <source>You can manage the pre-defined LISTs that are available when adding/editing an item, they are saved with the document. Changes won&apos;t affect current entries. Click Cancel to discard your changes.</source>
        <translation>Vous pouvez gérer les LISTES prédéfinies proposées lors de l&apos;ajout ou de la modification d&apos;un élément ; elles sont enregistrées avec le document. Les modifications ne touchent pas les éléments existants. Cliquez sur Annuler pour abandonner vos modifications.</translation>
    </message>
</context>
<context>
    <name>CLoansDialog</name>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Rendre</translation>
    </message>
    <message>
        <source>Re&amp;mind</source>
        <translation>Ra&amp;ppeler</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>Days late</source>
        <translation>Jours de retard</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Emprunteur</translation>
    </message>
    <message>
        <source>Lent on</source>
        <translation>Prêté le</translation>
    </message>
    <message>
        <source>Due on</source>
        <translation>À rendre le</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>réservé</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Restored the version saved on %1. The catalogue as it was before is kept as a version.</source>
        <translation>La version enregistrée le %1 a été rétablie. Le catalogue tel qu&apos;il était avant est conservé comme version.</translation>
    </message>
    <message>
        <source>Add Entry...</source>
        <translation>Ajouter un élément...</translation>
    </message>
    <message>
        <source>Lend Group Items...</source>
        <translation>Prêter les éléments du groupe...</translation>
    </message>
    <message>
        <source>Lend Top Borrower</source>
        <translation>Prêter à un emprunteur fréquent</translation>
    </message>
    <message>
        <source>Delete Group...</source>
        <translation>Supprimer le groupe...</translation>
    </message>
    <message>
        <source>Set Ratin&amp;g</source>
        <translation>Attribuer une &amp;note</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>CNewDocPage</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Video library</source>
        <translation>Vidéothèque</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Discothèque</translation>
    </message>
    <message>
        <source>Software library</source>
        <translation>Logithèque</translation>
    </message>
    <message>
        <source>Book library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Objets de collection</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Collectible</source>
        <translation>Objet de collection</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>CPeopleEditPage</name>
    <message>
        <source>People Management</source>
        <translation>Gestion des personnes</translation>
    </message>
</context>
<context>
    <name>CRecoverySheet</name>
    <message>
        <source>(never saved)</source>
        <translation>(jamais enregistré)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Last recovery copy</source>
        <translation>Dernière copie de récupération</translation>
    </message>
    <message>
        <source>Changed items</source>
        <translation>Éléments modifiés</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Keep for later</source>
        <translation>&amp;Garder pour plus tard</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>CReportSampleView</name>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Quantity &apos;%1&apos;</source>
        <translation>Quantité « %1 »</translation>
    </message>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>Modifier « %1 »</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Glisser-déposer</translation>
    </message>
</context>
<context>
    <name>CRibbonBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personnaliser la barre d&apos;accès rapide</translation>
    </message>
</context>
<context>
    <name>CShortcutField</name>
    <message>
        <source>Press the keys</source>
        <translation>Appuyez sur les touches</translation>
    </message>
</context>
<context>
    <name>CSplashWindow</name>
    <message>
        <source>Catalogue and inventory manager for your collections of films, music, software, books and collectibles.</source>
        <translation>Gestionnaire de catalogues et d&apos;inventaires pour vos collections de films, musique, logiciels, livres et objets de collection.</translation>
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
        <translation>La première &amp;ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Importer un tableau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>&amp;Quote:</source>
        <translation>&amp;Guillemet :</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage :</translation>
    </message>
    <message>
        <source>Saved mappings</source>
        <translation>Correspondances enregistrées</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Sa&amp;ve Mapping...</source>
        <translation>Enregistrer la c&amp;orrespondance...</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>First values</source>
        <translation>Premières valeurs</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>(choose a saved mapping)</source>
        <translation>(choisir une correspondance enregistrée)</translation>
    </message>
    <message>
        <source>&amp;Columns of the file and the fields they go to:</source>
        <translation>&amp;Colonnes du fichier et champs de destination :</translation>
    </message>
    <message>
        <source>&amp;Preview of the first items:</source>
        <translation>&amp;Aperçu des premiers éléments :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>(ignore)</source>
        <translation>(ignorer)</translation>
    </message>
    <message>
        <source>Rows: %1, items: %2, rows without a title (skipped): %3.</source>
        <translation>Lignes : %1, éléments : %2, lignes sans titre (ignorées) : %3.</translation>
    </message>
    <message>
        <source>Save Mapping</source>
        <translation>Enregistrer la correspondance</translation>
    </message>
    <message>
        <source>&amp;Name of the mapping:</source>
        <translation>&amp;Nom de la correspondance :</translation>
    </message>
    <message>
        <source>A mapping named &quot;%1&quot; exists. Replace it?</source>
        <translation>Une correspondance nommée « %1 » existe déjà. La remplacer ?</translation>
    </message>
    <message>
        <source>The mapping could not be saved under &quot;%1&quot;.</source>
        <translation>La correspondance n&apos;a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>Comma ( , )</source>
        <translation>Virgule ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <translation>Point-virgule ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Vertical bar ( | )</source>
        <translation>Barre verticale ( | )</translation>
    </message>
    <message>
        <source>Double quote ( &quot; )</source>
        <translation>Guillemet double ( &quot; )</translation>
    </message>
    <message>
        <source>Single quote ( &apos; )</source>
        <translation>Apostrophe ( &apos; )</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>CVersionsSheet</name>
    <message>
        <source>Versions of %1</source>
        <translation>Versions de %1</translation>
    </message>
    <message>
        <source>&amp;Earlier versions of %1, newest first:</source>
        <translation>&amp;Versions précédentes de %1, les plus récentes d&apos;abord :</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Open as a copy</source>
        <translation>&amp;Ouvrir comme copie</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>CWebQueryPage</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Test this site...</source>
        <translation>&amp;Tester ce site...</translation>
    </message>
    <message>
        <source>Site &amp;Key...</source>
        <translation>&amp;Clé du site...</translation>
    </message>
    <message>
        <source>&amp;Validate results before importing</source>
        <translation>&amp;Valider les résultats avant l&apos;importation</translation>
    </message>
    <message>
        <source>Auto-&amp;correct cast</source>
        <translation>Corriger automatiquement la ca&amp;sse</translation>
    </message>
    <message>
        <source>Add internet &amp;link</source>
        <translation>Ajouter un &amp;lien Internet</translation>
    </message>
    <message>
        <source>Import &amp;picture file (if found)</source>
        <translation>Importer le fichier &amp;image (s&apos;il est trouvé)</translation>
    </message>
    <message>
        <source>Add link to &amp;hosted picture source</source>
        <translation>Ajouter un lien vers la source de l&apos;image &amp;hébergée</translation>
    </message>
    <message>
        <source>Ver&amp;bose/debug mode</source>
        <translation>Mode détaillé/débo&amp;gage</translation>
    </message>
    <message>
        <source>Save server pages to Invenario &amp;folder</source>
        <translation>Enregistrer les pages du se&amp;rveur dans le dossier d&apos;Invenario</translation>
    </message>
    <message>
        <source>Default &amp;DVD filter</source>
        <translation>Filtre &amp;DVD par défaut</translation>
    </message>
    <message>
        <source>Default e&amp;Bay filter</source>
        <translation>Filtre e&amp;Bay par défaut</translation>
    </message>
    <message>
        <source>&amp;Websites:</source>
        <translation>Sites &amp;web :</translation>
    </message>
    <message>
        <source>Test this site</source>
        <translation>Tester ce site</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Collapse &amp;All Groups</source>
        <translation>Tout ré&amp;duire</translation>
    </message>
    <message>
        <source>E&amp;xpand All Groups</source>
        <translation>Tout dé&amp;velopper</translation>
    </message>
    <message>
        <source>Toggle Preview mode</source>
        <translation>Mode aperçu</translation>
    </message>
    <message>
        <source>&amp;Delete Selected...	Delete</source>
        <translation>&amp;Supprimer la sélection...	Delete</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Empty Clipboard</source>
        <translation>&amp;Vider le Presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Rechercher...	Ctrl+F</translation>
    </message>
    <message>
        <source>Edit Selected...</source>
        <translation>Modifier la sélection...</translation>
    </message>
    <message>
        <source>&amp;Clear Rating</source>
        <translation>&amp;Effacer la note</translation>
    </message>
    <message>
        <source>Rating &amp;1</source>
        <translation>Note &amp;1</translation>
    </message>
    <message>
        <source>Rating &amp;2</source>
        <translation>Note &amp;2</translation>
    </message>
    <message>
        <source>Rating &amp;3</source>
        <translation>Note &amp;3</translation>
    </message>
    <message>
        <source>Rating &amp;4</source>
        <translation>Note &amp;4</translation>
    </message>
    <message>
        <source>Rating &amp;5</source>
        <translation>Note &amp;5</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Open Links</source>
        <translation>Ouvrir les liens</translation>
    </message>
    <message>
        <source>Reassess Values...</source>
        <translation>Réévaluer les valeurs...</translation>
    </message>
    <message>
        <source>Reference recalculation</source>
        <translation>Recalcul des références</translation>
    </message>
    <message>
        <source>&amp;Lend Item...	Ctrl+L</source>
        <translation>Prê&amp;ter l&apos;élément...	Ctrl+L</translation>
    </message>
    <message>
        <source>Lend &amp;Return	Ctrl+R</source>
        <translation>&amp;Retour de prêt	Ctrl+R</translation>
    </message>
    <message>
        <source>Quick Lend Report</source>
        <translation>Rapport des prêts</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print &amp;Direct</source>
        <translation>Impression &amp;directe</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Toggle Group By box</source>
        <translation>Zone de regroupement</translation>
    </message>
    <message>
        <source>Shade group headings</source>
        <translation>Ombrer les en-têtes des groupes</translation>
    </message>
    <message>
        <source>Bold group rows</source>
        <translation>Groupes en gras</translation>
    </message>
    <message>
        <source>Show Filter Bar</source>
        <translation>Afficher la barre de filtre</translation>
    </message>
    <message>
        <source>&amp;Horizontal scrollbar</source>
        <translation>&amp;Défilement horizontal</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...	F12</source>
        <translation>Enregistrer &amp;sous...	F12</translation>
    </message>
    <message>
        <source>Customi&amp;ze Headers...</source>
        <translation>Personnaliser les &amp;en-têtes...</translation>
    </message>
    <message>
        <source>&amp;Document Properties...</source>
        <translation>Propriétés du &amp;document...</translation>
    </message>
    <message>
        <source>&amp;Add New Entry...	Insert</source>
        <translation>&amp;Ajouter un élément...	Insert</translation>
    </message>
    <message>
        <source>Import &amp;Invenario 6.x...</source>
        <translation>Importer &amp;Invenario 6.x...</translation>
    </message>
    <message>
        <source>Type Clean-up</source>
        <translation>Nettoyage des types</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>Envoyer par &amp;courrier...</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>&amp;Versions...</translation>
    </message>
    <message>
        <source>Send by Mail...</source>
        <translation>Envoyer par courrier...</translation>
    </message>
    <message>
        <source>Late Mail Reminder...</source>
        <translation>Rappel de retard...</translation>
    </message>
    <message>
        <source>Late Items Mail Reminder...</source>
        <translation>Rappel de tous les retards...</translation>
    </message>
    <message>
        <source>Text/CSV</source>
        <translation>Texte/CSV</translation>
    </message>
    <message>
        <source>Import &amp;Table...</source>
        <translation>Importer un &amp;tableau...</translation>
    </message>
    <message>
        <source>Import T&amp;ellico...</source>
        <translation>Importer T&amp;ellico...</translation>
    </message>
    <message>
        <source>Import &amp;GCstar...</source>
        <translation>Importer &amp;GCstar...</translation>
    </message>
    <message>
        <source>Add by &amp;Code...	Ctrl+Shift+B</source>
        <translation>Ajouter par &amp;code...	Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>&amp;Update from Text/CSV...</source>
        <translation>&amp;Mise à jour depuis Texte/CSV...</translation>
    </message>
    <message>
        <source>Save As &amp;Web Page...</source>
        <translation>Enregistrer en page &amp;web...</translation>
    </message>
    <message>
        <source>Tellico-compatible file...</source>
        <translation>Fichier compatible Tellico...</translation>
    </message>
    <message>
        <source>Cddb (Audio CD)</source>
        <translation>Cddb (CD audio)</translation>
    </message>
    <message>
        <source>Website query</source>
        <translation>Requête web</translation>
    </message>
    <message>
        <source>DVD Internet query</source>
        <translation>Requête sur un site DVD</translation>
    </message>
    <message>
        <source>eBay query</source>
        <translation>Requête eBay</translation>
    </message>
    <message>
        <source>Folder File Scan</source>
        <translation>Analyse de dossier</translation>
    </message>
    <message>
        <source>Last	Ctrl+I</source>
        <translation>Dernier filtre d&apos;importation	Ctrl+I</translation>
    </message>
    <message>
        <source>Last	Ctrl+E</source>
        <translation>Dernier filtre d&apos;exportation	Ctrl+E</translation>
    </message>
    <message>
        <source>Statistics and Charts...	Ctrl+Q</source>
        <translation>Statistiques et graphiques...	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personnaliser...</translation>
    </message>
    <message>
        <source>Opt&amp;ions</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;Customize Quick Access Toolbar...</source>
        <translation>&amp;Personnaliser la barre d&apos;accès rapide...</translation>
    </message>
    <message>
        <source>&amp;Categories and Lists...	Ctrl+T</source>
        <translation>&amp;Catégories et listes...	Ctrl+T</translation>
    </message>
    <message>
        <source>Links management...</source>
        <translation>Gestion des liens...</translation>
    </message>
    <message>
        <source>Borrowers management...</source>
        <translation>Gestion des emprunteurs...</translation>
    </message>
    <message>
        <source>&amp;Loans...</source>
        <translation>&amp;Prêts...</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <translation>Afficher le volet d&apos;aperçu</translation>
    </message>
    <message>
        <source>Cop&amp;y Picture	Ctrl+Shift+C</source>
        <translation>Copier l&apos;&amp;image	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;View Picture</source>
        <translation>&amp;Voir l&apos;image</translation>
    </message>
    <message>
        <source>I&amp;mport pictures...</source>
        <translation>I&amp;mporter des images...</translation>
    </message>
    <message>
        <source>&amp;Check software updates</source>
        <translation>&amp;Vérifier les mises à jour</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Next Pane	F6</source>
        <translation>Volet suivant	F6</translation>
    </message>
    <message>
        <source>Previous Pane	Shift+F6</source>
        <translation>Volet précédent	Shift+F6</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>&amp;About Invenario...</source>
        <translation>À &amp;propos d&apos;Invenario...</translation>
    </message>
    <message>
        <source>Invenario &amp;Website</source>
        <translation>&amp;Site web d&apos;Invenario</translation>
    </message>
    <message>
        <source>&amp;Online help and FAQs	F1</source>
        <translation>&amp;Aide en ligne et FAQ	F1</translation>
    </message>
    <message>
        <source>Restore &amp;default settings...</source>
        <translation>Rétablir les &amp;paramètres par défaut...</translation>
    </message>
    <message>
        <source>Open Lend log</source>
        <translation>Ouvrir le journal des prêts</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>&amp;&amp;d   Short date format</source>
        <translation>&amp;&amp;d   Format de date court</translation>
    </message>
    <message>
        <source>&amp;&amp;D   Long date format</source>
        <translation>&amp;&amp;D   Format de date long</translation>
    </message>
    <message>
        <source>&amp;&amp;t   Time</source>
        <translation>&amp;&amp;t   Heure</translation>
    </message>
    <message>
        <source>&amp;&amp;T   Time (24 hour)</source>
        <translation>&amp;&amp;T   Heure (24 heures)</translation>
    </message>
    <message>
        <source>&amp;&amp;p   Page Number</source>
        <translation>&amp;&amp;p   Numéro de page</translation>
    </message>
    <message>
        <source>&amp;&amp;P   Number of Pages</source>
        <translation>&amp;&amp;P   Nombre de pages</translation>
    </message>
    <message>
        <source>&amp;&amp;b   Left Alignment &amp;&amp;b Center Alignment &amp;&amp;b Right Alignment</source>
        <translation>&amp;&amp;b   Alignement à gauche &amp;&amp;b Alignement centré &amp;&amp;b Alignement à droite</translation>
    </message>
    <message>
        <source>&amp;&amp;w   Window Title</source>
        <translation>&amp;&amp;w   Titre de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;&amp;u   Owner</source>
        <translation>&amp;&amp;u   Propriétaire</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp;&amp;  Ampersand (&amp;&amp;)</source>
        <translation>&amp;&amp;&amp;&amp;  Esperluette (&amp;&amp;)</translation>
    </message>
    <message>
        <source>\n   New Line</source>
        <translation>\n   Nouvelle ligne</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>(applies at the next start)</source>
        <translation>(prend effet au prochain démarrage)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Confirm before delete item(s)</source>
        <translation>Confirmer avant de supprimer des éléments</translation>
    </message>
    <message>
        <source>Categories and Lists auto-update</source>
        <translation>Mise à jour automatique des catégories et listes</translation>
    </message>
    <message>
        <source>Load previously opened documents at startup</source>
        <translation>Rouvrir au démarrage les documents ouverts précédemment</translation>
    </message>
    <message>
        <source>Auto-calculate Reference if present</source>
        <translation>Calculer automatiquement la référence si elle est présente</translation>
    </message>
    <message>
        <source>Copy main selected props on new item</source>
        <translation>Copier les principales propriétés de la sélection dans un nouvel élément</translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation>Format de l&apos;en-tête :</translation>
    </message>
    <message>
        <source>Footer format:</source>
        <translation>Format du pied de page :</translation>
    </message>
    <message>
        <source>Folder path for configuration, borrowers files</source>
        <translation>Dossier des fichiers de configuration et des emprunteurs</translation>
    </message>
    <message>
        <source>Default Pictures folder path (can be changed at document level)</source>
        <translation>Dossier des images par défaut (modifiable pour chaque document)</translation>
    </message>
    <message>
        <source>Minutes between recovery copies of unsaved work (0: none)</source>
        <translation>Minutes entre deux copies de récupération du travail non enregistré (0 : aucune)</translation>
    </message>
    <message>
        <source>Earlier versions kept of each catalogue: the last</source>
        <translation>Versions précédentes conservées par catalogue : les dernières</translation>
    </message>
    <message>
        <source>and the last one of each day for this many days</source>
        <translation>et la dernière de chaque jour pendant ce nombre de jours</translation>
    </message>
    <message>
        <source>within this many times the catalogue&apos;s size in all</source>
        <translation>dans la limite de ce multiple de la taille du catalogue au total</translation>
    </message>
    <message>
        <source>Folder of the earlier versions (empty: a hidden folder beside each catalogue)</source>
        <translation>Dossier des versions précédentes (vide : un dossier caché à côté de chaque catalogue)</translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation>Les éléments prêtés sont à rendre à J +</translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation>Nb max d&apos;éléments par emprunteur</translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation>Si la date de retour tombe un &amp;week-end, la reporter au</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Display Warning on late returns</source>
        <translation>Avertir en cas de retour en retard</translation>
    </message>
    <message>
        <source>Do not apply these rules</source>
        <translation>Ne pas appliquer ces règles</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Prêté</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Lending log file full path</source>
        <translation>Chemin complet du journal des prêts</translation>
    </message>
    <message>
        <source>Lend log syntax for lent items:</source>
        <translation>Syntaxe du journal pour les éléments prêtés :</translation>
    </message>
    <message>
        <source>Return log syntax for returned items:</source>
        <translation>Syntaxe du journal pour les éléments rendus :</translation>
    </message>
    <message>
        <source>Lending rules changes will NOT apply to existing documents (see document properties)</source>
        <translation>Les modifications des règles de prêt ne s&apos;appliquent PAS aux documents existants (voir les propriétés du document)</translation>
    </message>
    <message>
        <source>Sender&apos;s email / address:</source>
        <translation>Courriel / adresse de l&apos;expéditeur :</translation>
    </message>
    <message>
        <source>Attach item(s) picture with emails</source>
        <translation>Joindre l&apos;image des éléments aux courriels</translation>
    </message>
    <message>
        <source>Attach items associated links and files with emails</source>
        <translation>Joindre aux courriels les liens et fichiers associés aux éléments</translation>
    </message>
    <message>
        <source>Always open emails for edit/review before sending</source>
        <translation>Toujours ouvrir les courriels pour relecture avant l&apos;envoi</translation>
    </message>
    <message>
        <source>&quot;Late for return&quot; items email message template file:</source>
        <translation>Fichier modèle du courriel pour les éléments « en retard » :</translation>
    </message>
    <message>
        <source>Default message template for emailing item(s):</source>
        <translation>Modèle de message par défaut pour l&apos;envoi d&apos;éléments par courriel :</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Adresse du proxy :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Proxy user:</source>
        <translation>Utilisateur du proxy :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Contact address for web sites (e-mail or web page):</source>
        <translation>Adresse de contact pour les sites web (courriel ou page web) :</translation>
    </message>
    <message>
        <source>Time to connect (seconds):</source>
        <translation>Délai de connexion (secondes) :</translation>
    </message>
    <message>
        <source>Time without data (seconds):</source>
        <translation>Délai sans données (secondes) :</translation>
    </message>
    <message>
        <source>Longest transfer (seconds):</source>
        <translation>Durée maximale d&apos;un transfert (secondes) :</translation>
    </message>
    <message>
        <source>Largest reply (MB):</source>
        <translation>Taille maximale d&apos;une réponse (Mo) :</translation>
    </message>
    <message>
        <source>Update address (folder of the release information):</source>
        <translation>Adresse de mise à jour (dossier des informations de version) :</translation>
    </message>
    <message>
        <source>Mail server (SMTP):</source>
        <translation>Serveur de courrier (SMTP) :</translation>
    </message>
    <message>
        <source>Mail server port:</source>
        <translation>Port du serveur de courrier :</translation>
    </message>
    <message>
        <source>STARTTLS when the server offers it</source>
        <translation>STARTTLS si le serveur le propose</translation>
    </message>
    <message>
        <source>STARTTLS required</source>
        <translation>STARTTLS obligatoire</translation>
    </message>
    <message>
        <source>TLS from the start (SMTPS)</source>
        <translation>TLS dès le début (SMTPS)</translation>
    </message>
    <message>
        <source>Mail server security:</source>
        <translation>Sécurité du serveur de courrier :</translation>
    </message>
    <message>
        <source>Mail server user:</source>
        <translation>Utilisateur du serveur de courrier :</translation>
    </message>
    <message>
        <source>Mail server password:</source>
        <translation>Mot de passe du serveur de courrier :</translation>
    </message>
    <message>
        <source>Send late reminders automatically</source>
        <translation>Envoyer automatiquement les rappels de retard</translation>
    </message>
    <message>
        <source>Automatically update default lists</source>
        <translation>Mettre à jour automatiquement les listes par défaut</translation>
    </message>
    <message>
        <source>Display a summary after completion</source>
        <translation>Afficher un résumé à la fin</translation>
    </message>
    <message>
        <source>Open exported file for viewing</source>
        <translation>Ouvrir le fichier exporté pour le consulter</translation>
    </message>
    <message>
        <source>Force auto-reference calculation (if reference set)</source>
        <translation>Forcer le calcul automatique de la référence (si une référence est définie)</translation>
    </message>
    <message>
        <source>Always show filter properties before imp/export</source>
        <translation>Toujours afficher les propriétés du filtre avant l&apos;import/export</translation>
    </message>
    <message>
        <source>Import Autorun on CD/USB/Media insertion</source>
        <translation>Importer automatiquement à l&apos;insertion d&apos;un CD, d&apos;une clé USB ou d&apos;un média</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Lending</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>Connectivity</source>
        <translation>Connectivité</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message numerus="yes">
        <source>%n late reminder(s) sent</source>
        <translation>
            <numerusform>%n rappel de retard envoyé</numerusform>
            <numerusform>%n rappels de retard envoyés</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;To (several addresses separated by &quot;;&quot;):</source>
        <translation>&amp;Destinataires (plusieurs adresses séparées par « ; ») :</translation>
    </message>
    <message>
        <source>&amp;Message: this text comes before the descriptions of the items, their pictures and linked files attached; &quot;&amp;&amp;n&quot; stands for the document owner.</source>
        <translation>&amp;Message : ce texte précède les descriptions des éléments, leurs images et les fichiers liés joints ; « &amp;&amp;n » représente le propriétaire du document.</translation>
    </message>
    <message>
        <source>Open message for review (user validation before sending email)</source>
        <translation>Ouvrir le message pour relecture (validation avant l&apos;envoi du courriel)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Borrowers</source>
        <translation>Emprunteurs</translation>
    </message>
    <message>
        <source>Site Key</source>
        <translation>Clé du site</translation>
    </message>
    <message>
        <source>%1 for %2 (kept protected; leave empty to forget it):</source>
        <translation>%1 pour %2 (stockage protégé ; laissez vide pour l&apos;oublier) :</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;En-tête :</translation>
    </message>
    <message>
        <source>&amp;Footer:</source>
        <translation>&amp;Pied de page :</translation>
    </message>
    <message>
        <source>&amp;Paper, orientation and margins...</source>
        <translation>Papier, orientation et ma&amp;rges...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
</TS>
