<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAddByCodeSheet</name>
    <message>
        <source>Site &amp;Key...</source>
        <translation>C&amp;lave del sitio...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Add Another Cop&amp;y</source>
        <translation>Añadir otro &amp;ejemplar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Add by Code</source>
        <translation>Añadir por código</translation>
    </message>
    <message>
        <source>Type or scan an ISBN, EAN or UPC, then Enter</source>
        <translation>Escriba o escanee un ISBN, EAN o UPC y pulse Intro</translation>
    </message>
    <message>
        <source>From &amp;Picture...</source>
        <translation>Desde una &amp;imagen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>C&amp;ode:</source>
        <translation>Códi&amp;go:</translation>
    </message>
    <message>
        <source>waiting: %1</source>
        <translation>en espera: %1</translation>
    </message>
    <message>
        <source>no key entered</source>
        <translation>falta la clave</translation>
    </message>
    <message>
        <source>no contact address</source>
        <translation>falta la dirección de contacto</translation>
    </message>
    <message numerus="yes">
        <source>%n code(s): </source>
        <translation>
            <numerusform>%n código: </numerusform>
            <numerusform>%n códigos: </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 not found, %3 looking up, %4 waiting, %5 failed, %6 invalid, %7 already there; %8 to add</source>
        <translation>%1 encontrados, %2 no encontrados, %3 buscando, %4 en espera, %5 con error, %6 no válidos, %7 ya presentes; %8 por añadir</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) added to the catalogue.</source>
        <translation>
            <numerusform>%n elemento añadido al catálogo.</numerusform>
            <numerusform>%n elementos añadidos al catálogo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos of barcodes</source>
        <translation>Fotos de códigos de barras</translation>
    </message>
</context>
<context>
    <name>CBrowsePicDlg</name>
    <message>
        <source>Image selection</source>
        <translation>Selección de imagen</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (no existe)</translation>
    </message>
</context>
<context>
    <name>CCddbAcquisitionDialog</name>
    <message>
        <source>Audio-CD Acquisition</source>
        <translation>Adquisición de CD de audio</translation>
    </message>
    <message>
        <source>&amp;Acquire</source>
        <translation>&amp;Adquirir</translation>
    </message>
    <message>
        <source>&amp;Eject CD</source>
        <translation>&amp;Expulsar CD</translation>
    </message>
    <message>
        <source>TRACKS OFFSET... LENGTH_IN_SECONDS</source>
        <translation>INICIOS_DE_PISTA... DURACIÓN_EN_SEGUNDOS</translation>
    </message>
    <message>
        <source>&amp;TOC:</source>
        <translation>&amp;Tabla (TOC):</translation>
    </message>
    <message>
        <source>A&amp;dd TOC</source>
        <translation>Aña&amp;dir tabla</translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation>Expulsar el CD tras la adquisición</translation>
    </message>
    <message>
        <source>Automatically import CD when inserted</source>
        <translation>Importar el CD automáticamente al insertarlo</translation>
    </message>
    <message>
        <source>%1 – %2 tracks (%3)</source>
        <translation>%1 – %2 pistas (%3)</translation>
    </message>
</context>
<context>
    <name>CChartDlg</name>
    <message>
        <source>Document Statistics</source>
        <translation>Estadísticas del documento</translation>
    </message>
    <message>
        <source>Statistic:</source>
        <translation>Estadística:</translation>
    </message>
    <message>
        <source># Max of items (0 = All):</source>
        <translation>N.º máx. de elementos (0 = todos):</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>Incline angle</source>
        <translation>Ángulo de inclinación</translation>
    </message>
    <message>
        <source>Adjust gradient</source>
        <translation>Ajustar degradado</translation>
    </message>
    <message>
        <source>Separate index</source>
        <translation>Separar sector</translation>
    </message>
    <message>
        <source>3d Transparency</source>
        <translation>Transparencia 3D</translation>
    </message>
    <message>
        <source>Number of items (Document):</source>
        <translation>Número de elementos (documento):</translation>
    </message>
    <message>
        <source>Number of items (Selection):</source>
        <translation>Número de elementos (selección):</translation>
    </message>
    <message>
        <source>Total Value (Selection):</source>
        <translation>Valor total (selección):</translation>
    </message>
    <message>
        <source>Quantity of items (Selection):</source>
        <translation>Cantidad de elementos (selección):</translation>
    </message>
    <message>
        <source>Reserved items (Selection):</source>
        <translation>Elementos reservados (selección):</translation>
    </message>
    <message>
        <source>Lent items (Selection):</source>
        <translation>Elementos prestados (selección):</translation>
    </message>
    <message>
        <source>Late items (Selection):</source>
        <translation>Elementos atrasados (selección):</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>read-only</source>
        <translation>solo lectura</translation>
    </message>
</context>
<context>
    <name>CComparisonDialog</name>
    <message>
        <source>Changes since the version saved on %1</source>
        <translation>Cambios desde la versión guardada el %1</translation>
    </message>
    <message>
        <source>Changed: %1, added since: %2, removed since: %3, unchanged: %4.</source>
        <translation>Cambiados: %1, añadidos desde entonces: %2, quitados desde entonces: %3, sin cambios: %4.</translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation>Elemento o campo</translation>
    </message>
    <message>
        <source>In the version</source>
        <translation>En la versión</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>added since</source>
        <translation>añadido desde entonces</translation>
    </message>
    <message>
        <source>removed since</source>
        <translation>quitado desde entonces</translation>
    </message>
</context>
<context>
    <name>CCsvUpdateDialog</name>
    <message>
        <source>Update from Text/CSV</source>
        <translation>Actualizar desde Texto/CSV</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Item or field</source>
        <translation>Elemento o campo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>From the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Match items by:</source>
        <translation>&amp;Identificar elementos por:</translation>
    </message>
    <message>
        <source>new item</source>
        <translation>elemento nuevo</translation>
    </message>
    <message>
        <source>unmatched: %1</source>
        <translation>sin correspondencia: %1</translation>
    </message>
    <message>
        <source>To change: %1, new: %2, unmatched: %3, unchanged: %4.</source>
        <translation>Por cambiar: %1, nuevos: %2, sin correspondencia: %3, sin cambios: %4.</translation>
    </message>
</context>
<context>
    <name>CCustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>&amp;Quick Access Toolbar</source>
        <translation>&amp;Barra de acceso rápido</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>T&amp;eclado</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>&amp;Añadir &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Commands:</source>
        <translation>&amp;Comandos:</translation>
    </message>
    <message>
        <source>Quick access &amp;toolbar:</source>
        <translation>Barra de acceso &amp;rápido:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&amp;New keys:</source>
        <translation>&amp;Nuevas teclas:</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>As&amp;ignar</translation>
    </message>
    <message>
        <source>Re&amp;move Keys</source>
        <translation>Quitar &amp;teclas</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>Restablecer t&amp;odo</translation>
    </message>
    <message>
        <source>%1 no longer belongs to: %2</source>
        <translation>%1 ya no pertenece a: %2</translation>
    </message>
</context>
<context>
    <name>CDocumentPropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>LOAD built-in category lists for this document</source>
        <translation>CARGAR las listas de categorías integradas para este documento</translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation>Si la fecha de devolución cae en &amp;fin de semana, pasar al siguiente</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Do &amp;not apply these rules</source>
        <translation>&amp;No aplicar estas reglas</translation>
    </message>
    <message>
        <source>This Invenario Inventory is owned by:</source>
        <translation>Este inventario de Invenario pertenece a:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Document Title</source>
        <translation>Título del documento</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Automatic reference</source>
        <translation>Referencia automática</translation>
    </message>
    <message>
        <source>Initial/current #</source>
        <translation>N.º inicial/actual</translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation>Devolver los elementos prestados el día +</translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation>N.º máx. de elementos por prestatario</translation>
    </message>
    <message>
        <source>&amp;Default (click to change)</source>
        <translation>&amp;Predeterminado (pulse para cambiar)</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Hide the filter bar and show every item</source>
        <translation>Ocultar la barra de filtro y mostrar todos los elementos</translation>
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
        <translation>Consulta web</translation>
    </message>
    <message>
        <source>Folders Scan</source>
        <translation>Recorrido de carpetas</translation>
    </message>
    <message>
        <source>CSV + HTML</source>
        <translation>CSV + HTML</translation>
    </message>
    <message>
        <source>Always create CD information (even if not found in CD database)</source>
        <translation>Crear siempre la información del CD (aunque no esté en la base de datos de CD)</translation>
    </message>
    <message>
        <source>Auto eject CD after acquisition</source>
        <translation>Expulsar el CD tras la adquisición</translation>
    </message>
    <message>
        <source>PROXY settings will be used for cddb requests (see Connectivity Preferences tab)</source>
        <translation>Las peticiones cddb usan la configuración del PROXY (vea la pestaña Conexión de las Preferencias)</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Port :</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Adress:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>D&amp;escripción:</translation>
    </message>
    <message>
        <source>Default track length (if undetermined):</source>
        <translation>Duración de pista predeterminada (si no se conoce):</translation>
    </message>
    <message>
        <source>CSV Import/Export settings</source>
        <translation>Configuración de importación/exportación CSV</translation>
    </message>
    <message>
        <source>Export fields between quotes</source>
        <translation>Exportar los campos entre comillas</translation>
    </message>
    <message>
        <source>Export field headers on 1st row</source>
        <translation>Exportar los encabezados de campo en la 1.ª fila</translation>
    </message>
    <message>
        <source>Include items index/number</source>
        <translation>Incluir el índice/número de los elementos</translation>
    </message>
    <message>
        <source>Use fixed-length columns</source>
        <translation>Usar columnas de ancho fijo</translation>
    </message>
    <message>
        <source>Note: CSV Import requires a particular field order, check an export result to verify order.</source>
        <translation>Nota: la importación CSV requiere un orden de campos concreto; revise el resultado de una exportación para comprobarlo.</translation>
    </message>
    <message>
        <source>Field separator:</source>
        <translation>Separador de campos:</translation>
    </message>
    <message>
        <source>HTML Export settings</source>
        <translation>Configuración de exportación HTML</translation>
    </message>
    <message>
        <source>Copy Invenario icons to destination folder</source>
        <translation>Copiar los iconos de Invenario en la carpeta de destino</translation>
    </message>
    <message>
        <source>Copy Items pictures to destination folder</source>
        <translation>Copiar las imágenes de los elementos en la carpeta de destino</translation>
    </message>
    <message>
        <source>Set output html filename with item&apos;s title (see &quot;?&quot; button)</source>
        <translation>Usar el título del elemento como nombre del archivo html (vea el botón &quot;?&quot;)</translation>
    </message>
    <message>
        <source>Template modes</source>
        <translation>Modos de plantilla</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Archivo de plantilla:</translation>
    </message>
    <message>
        <source>Icons folder:</source>
        <translation>Carpeta de iconos:</translation>
    </message>
</context>
<context>
    <name>CFolderScanPage</name>
    <message>
        <source>Scan selected folder and its subfolders</source>
        <translation>Recorrer la carpeta elegida y sus subcarpetas</translation>
    </message>
    <message>
        <source>Scan All Files</source>
        <translation>Recorrer todos los archivos</translation>
    </message>
    <message>
        <source>Scan only files matching extensions (separate with ;)</source>
        <translation>Recorrer solo los archivos con estas extensiones (separadas por ;)</translation>
    </message>
    <message>
        <source>Read file metatags, analyze file contents</source>
        <translation>Leer los metadatos de los archivos y analizar su contenido</translation>
    </message>
    <message>
        <source>Add folder path to Custom1 field</source>
        <translation>Añadir la ruta de la carpeta al campo Personal1</translation>
    </message>
    <message>
        <source>Link scanned File to imported entry</source>
        <translation>Enlazar el archivo recorrido con el elemento importado</translation>
    </message>
    <message>
        <source>Folder to Scan:</source>
        <translation>Carpeta que recorrer:</translation>
    </message>
    <message>
        <source>File extensions:</source>
        <translation>Extensiones de archivo:</translation>
    </message>
</context>
<context>
    <name>CGroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column.</source>
        <translation>Arrastre aquí un encabezado de columna para agrupar por esa columna.</translation>
    </message>
</context>
<context>
    <name>CIconPopup</name>
    <message>
        <source>No Icons.</source>
        <translation>Sin iconos.</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Sumar</translation>
    </message>
    <message>
        <source>&amp;Multiply</source>
        <translation>&amp;Multiplicar</translation>
    </message>
</context>
<context>
    <name>CItemDialog</name>
    <message>
        <source>Lend</source>
        <translation>Prestar</translation>
    </message>
</context>
<context>
    <name>CLinksEditPage</name>
    <message>
        <source>Links Management</source>
        <translation>Gestión de enlaces</translation>
    </message>
    <message>
        <source>Links are kept for titles, brands and authors: every item with that title, brand or author shares them. Choose or type a source, then add internet or file links; edit a link in place with a double-click.</source>
        <translation>Los enlaces se guardan por título, marca y autor: todos los elementos con ese título, marca o autor los comparten. Elija o escriba una fuente y añada enlaces de Internet o de archivo; edite un enlace en su sitio con un doble clic.</translation>
    </message>
    <message>
        <source>Available sources:</source>
        <translation>Fuentes disponibles:</translation>
    </message>
    <message>
        <source>Already assigned Links</source>
        <translation>Enlaces ya asignados</translation>
    </message>
</context>
<context>
    <name>CListsEditPage</name>
    <message>
        <source>Predefined Lists</source>
        <translation>Listas predefinidas</translation>
    </message>
    <message>
        <source>You can manage the pre-defined LISTs that are available when adding/editing an item, they are saved with the document. Changes won&apos;t affect current entries. Click Cancel to discard your changes.</source>
        <translation>Puede gestionar las LISTAS predefinidas que se ofrecen al añadir o editar un elemento; se guardan con el documento. Los cambios no afectan a los elementos existentes. Pulse Cancelar para descartar los cambios.</translation>
    </message>
</context>
<context>
    <name>CLoansDialog</name>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Devolver</translation>
    </message>
    <message>
        <source>Re&amp;mind</source>
        <translation>Enviar &amp;recordatorio</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Days late</source>
        <translation>Días de retraso</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Prestatario</translation>
    </message>
    <message>
        <source>Lent on</source>
        <translation>Prestado el</translation>
    </message>
    <message>
        <source>Due on</source>
        <translation>Devolución el</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reservado</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Restored the version saved on %1. The catalogue as it was before is kept as a version.</source>
        <translation>Se ha restaurado la versión guardada el %1. El catálogo tal como estaba antes se guarda como versión.</translation>
    </message>
    <message>
        <source>Add Entry...</source>
        <translation>Añadir elemento...</translation>
    </message>
    <message>
        <source>Lend Group Items...</source>
        <translation>Prestar los elementos del grupo...</translation>
    </message>
    <message>
        <source>Lend Top Borrower</source>
        <translation>Prestar a</translation>
    </message>
    <message>
        <source>Delete Group...</source>
        <translation>Borrar el grupo...</translation>
    </message>
    <message>
        <source>Set Ratin&amp;g</source>
        <translation>Asignar &amp;valoración</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>CNewDocPage</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Video library</source>
        <translation>Colección de vídeo</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Colección de audio</translation>
    </message>
    <message>
        <source>Software library</source>
        <translation>Colección de software</translation>
    </message>
    <message>
        <source>Book library</source>
        <translation>Colección de libros</translation>
    </message>
    <message>
        <source>Collectibles</source>
        <translation>Objetos de colección</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Libro</translation>
    </message>
    <message>
        <source>Collectible</source>
        <translation>Coleccionable</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>CPeopleEditPage</name>
    <message>
        <source>People Management</source>
        <translation>Gestión de prestatarios</translation>
    </message>
</context>
<context>
    <name>CRecoverySheet</name>
    <message>
        <source>(never saved)</source>
        <translation>(nunca guardado)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no existe)</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Recuperar el trabajo no guardado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Last recovery copy</source>
        <translation>Última copia de recuperación</translation>
    </message>
    <message>
        <source>Changed items</source>
        <translation>Elementos cambiados</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Keep for later</source>
        <translation>&amp;Guardar para más tarde</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>CReportSampleView</name>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Quantity &apos;%1&apos;</source>
        <translation>Cantidad de «%1»</translation>
    </message>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>Editar «%1»</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
</context>
<context>
    <name>CRibbonBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personalizar la barra de acceso rápido</translation>
    </message>
</context>
<context>
    <name>CShortcutField</name>
    <message>
        <source>Press the keys</source>
        <translation>Pulse las teclas</translation>
    </message>
</context>
<context>
    <name>CSplashWindow</name>
    <message>
        <source>Catalogue and inventory manager for your collections of films, music, software, books and collectibles.</source>
        <translation>Gestor de catálogos e inventarios para sus colecciones de películas, música, software, libros y objetos de colección.</translation>
    </message>
    <message>
        <source>Release %1 — Tallowby</source>
        <translation>Versión %1 — Tallowby</translation>
    </message>
</context>
<context>
    <name>CTableImportDialog</name>
    <message>
        <source>The first &amp;row names the columns</source>
        <translation>La primera &amp;fila nombra las columnas</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Importar tabla</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>&amp;Quote:</source>
        <translation>&amp;Comillas:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>Co&amp;dificación:</translation>
    </message>
    <message>
        <source>Saved mappings</source>
        <translation>Asignaciones guardadas</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Sa&amp;ve Mapping...</source>
        <translation>&amp;Guardar asignación...</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>First values</source>
        <translation>Primeros valores</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>(choose a saved mapping)</source>
        <translation>(elija una asignación guardada)</translation>
    </message>
    <message>
        <source>&amp;Columns of the file and the fields they go to:</source>
        <translation>C&amp;olumnas del archivo y campos a los que van:</translation>
    </message>
    <message>
        <source>&amp;Preview of the first items:</source>
        <translation>&amp;Vista previa de los primeros elementos:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>(ignore)</source>
        <translation>(ignorar)</translation>
    </message>
    <message>
        <source>Rows: %1, items: %2, rows without a title (skipped): %3.</source>
        <translation>Filas: %1, elementos: %2, filas sin título (omitidas): %3.</translation>
    </message>
    <message>
        <source>Save Mapping</source>
        <translation>Guardar asignación</translation>
    </message>
    <message>
        <source>&amp;Name of the mapping:</source>
        <translation>&amp;Nombre de la asignación:</translation>
    </message>
    <message>
        <source>A mapping named &quot;%1&quot; exists. Replace it?</source>
        <translation>Ya existe una asignación llamada «%1». ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>The mapping could not be saved under &quot;%1&quot;.</source>
        <translation>No se pudo guardar la asignación con el nombre «%1».</translation>
    </message>
    <message>
        <source>Comma ( , )</source>
        <translation>Coma ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <translation>Punto y coma ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Vertical bar ( | )</source>
        <translation>Barra vertical ( | )</translation>
    </message>
    <message>
        <source>Double quote ( &quot; )</source>
        <translation>Comillas dobles ( &quot; )</translation>
    </message>
    <message>
        <source>Single quote ( &apos; )</source>
        <translation>Comilla simple ( &apos; )</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>CVersionsSheet</name>
    <message>
        <source>Versions of %1</source>
        <translation>Versiones de %1</translation>
    </message>
    <message>
        <source>&amp;Earlier versions of %1, newest first:</source>
        <translation>&amp;Versiones anteriores de %1, la más reciente primero:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Open as a copy</source>
        <translation>&amp;Abrir como copia</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
</context>
<context>
    <name>CWebQueryPage</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Test this site...</source>
        <translation>&amp;Probar este sitio...</translation>
    </message>
    <message>
        <source>Site &amp;Key...</source>
        <translation>C&amp;lave del sitio...</translation>
    </message>
    <message>
        <source>&amp;Validate results before importing</source>
        <translation>&amp;Validar los resultados antes de importar</translation>
    </message>
    <message>
        <source>Auto-&amp;correct cast</source>
        <translation>Corregir &amp;mayúsculas automáticamente</translation>
    </message>
    <message>
        <source>Add internet &amp;link</source>
        <translation>Añadir enlace de &amp;Internet</translation>
    </message>
    <message>
        <source>Import &amp;picture file (if found)</source>
        <translation>Importar el archivo de ima&amp;gen (si existe)</translation>
    </message>
    <message>
        <source>Add link to &amp;hosted picture source</source>
        <translation>Añadir enlace a la imagen &amp;alojada</translation>
    </message>
    <message>
        <source>Ver&amp;bose/debug mode</source>
        <translation>Modo detallado/dep&amp;uración</translation>
    </message>
    <message>
        <source>Save server pages to Invenario &amp;folder</source>
        <translation>Guardar las páginas del servidor en la &amp;carpeta de Invenario</translation>
    </message>
    <message>
        <source>Default &amp;DVD filter</source>
        <translation>Filtro &amp;DVD predeterminado</translation>
    </message>
    <message>
        <source>Default e&amp;Bay filter</source>
        <translation>Filtro e&amp;Bay predeterminado</translation>
    </message>
    <message>
        <source>&amp;Websites:</source>
        <translation>&amp;Sitios web:</translation>
    </message>
    <message>
        <source>Test this site</source>
        <translation>Probar este sitio</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Collapse &amp;All Groups</source>
        <translation>Co&amp;ntraer todos los grupos</translation>
    </message>
    <message>
        <source>E&amp;xpand All Groups</source>
        <translation>E&amp;xpandir todos los grupos</translation>
    </message>
    <message>
        <source>Toggle Preview mode</source>
        <translation>Modo de vista previa</translation>
    </message>
    <message>
        <source>&amp;Delete Selected...	Delete</source>
        <translation>&amp;Borrar...	Delete</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Empty Clipboard</source>
        <translation>&amp;Vaciar Portapapeles</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Buscar...	Ctrl+F</translation>
    </message>
    <message>
        <source>Edit Selected...</source>
        <translation>Editar selección...</translation>
    </message>
    <message>
        <source>&amp;Clear Rating</source>
        <translation>&amp;Quitar valoración</translation>
    </message>
    <message>
        <source>Rating &amp;1</source>
        <translation>Valoración &amp;1</translation>
    </message>
    <message>
        <source>Rating &amp;2</source>
        <translation>Valoración &amp;2</translation>
    </message>
    <message>
        <source>Rating &amp;3</source>
        <translation>Valoración &amp;3</translation>
    </message>
    <message>
        <source>Rating &amp;4</source>
        <translation>Valoración &amp;4</translation>
    </message>
    <message>
        <source>Rating &amp;5</source>
        <translation>Valoración &amp;5</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Open Links</source>
        <translation>Abrir enlaces</translation>
    </message>
    <message>
        <source>Reassess Values...</source>
        <translation>Revaluar valores...</translation>
    </message>
    <message>
        <source>Reference recalculation</source>
        <translation>Recalcular referencias</translation>
    </message>
    <message>
        <source>&amp;Lend Item...	Ctrl+L</source>
        <translation>P&amp;restar...	Ctrl+L</translation>
    </message>
    <message>
        <source>Lend &amp;Return	Ctrl+R</source>
        <translation>&amp;Devolución	Ctrl+R</translation>
    </message>
    <message>
        <source>Quick Lend Report</source>
        <translation>Informe de préstamos</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print &amp;Direct</source>
        <translation>Impresión &amp;directa</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation>Configurar &amp;página...</translation>
    </message>
    <message>
        <source>Toggle Group By box</source>
        <translation>Cuadro de agrupación</translation>
    </message>
    <message>
        <source>Shade group headings</source>
        <translation>Sombrear encabezados</translation>
    </message>
    <message>
        <source>Bold group rows</source>
        <translation>Grupos en negrita</translation>
    </message>
    <message>
        <source>Show Filter Bar</source>
        <translation>Mostrar barra de filtro</translation>
    </message>
    <message>
        <source>&amp;Horizontal scrollbar</source>
        <translation>Barra de desplazamiento &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...	F12</source>
        <translation>Guardar c&amp;omo...	F12</translation>
    </message>
    <message>
        <source>Customi&amp;ze Headers...</source>
        <translation>Personali&amp;zar encabezados...</translation>
    </message>
    <message>
        <source>&amp;Document Properties...</source>
        <translation>Propiedades del &amp;documento...</translation>
    </message>
    <message>
        <source>&amp;Add New Entry...	Insert</source>
        <translation>&amp;Añadir elemento...	Insert</translation>
    </message>
    <message>
        <source>Import &amp;Invenario 6.x...</source>
        <translation>Importar &amp;Invenario 6.x...</translation>
    </message>
    <message>
        <source>Type Clean-up</source>
        <translation>Limpiar tipos</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>&amp;Enviar por correo...</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>&amp;Versiones...</translation>
    </message>
    <message>
        <source>Send by Mail...</source>
        <translation>Enviar por correo...</translation>
    </message>
    <message>
        <source>Late Mail Reminder...</source>
        <translation>Recordatorio por correo...</translation>
    </message>
    <message>
        <source>Late Items Mail Reminder...</source>
        <translation>Recordatorio de todos los atrasos...</translation>
    </message>
    <message>
        <source>Text/CSV</source>
        <translation>Texto/CSV</translation>
    </message>
    <message>
        <source>Import &amp;Table...</source>
        <translation>Importar &amp;tabla...</translation>
    </message>
    <message>
        <source>Import T&amp;ellico...</source>
        <translation>Importar T&amp;ellico...</translation>
    </message>
    <message>
        <source>Import &amp;GCstar...</source>
        <translation>Importar &amp;GCstar...</translation>
    </message>
    <message>
        <source>Add by &amp;Code...	Ctrl+Shift+B</source>
        <translation>Añadir por &amp;código...	Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>&amp;Update from Text/CSV...</source>
        <translation>&amp;Actualizar CSV...</translation>
    </message>
    <message>
        <source>Save As &amp;Web Page...</source>
        <translation>E&amp;xportar HTML...</translation>
    </message>
    <message>
        <source>Tellico-compatible file...</source>
        <translation>Archivo compatible con Tellico...</translation>
    </message>
    <message>
        <source>Cddb (Audio CD)</source>
        <translation>Cddb (CD de audio)</translation>
    </message>
    <message>
        <source>Website query</source>
        <translation>Consulta web</translation>
    </message>
    <message>
        <source>DVD Internet query</source>
        <translation>Consulta del sitio de DVD</translation>
    </message>
    <message>
        <source>eBay query</source>
        <translation>Consulta de eBay</translation>
    </message>
    <message>
        <source>Folder File Scan</source>
        <translation>Recorrido de carpeta</translation>
    </message>
    <message>
        <source>Last	Ctrl+I</source>
        <translation>Último filtro de importación	Ctrl+I</translation>
    </message>
    <message>
        <source>Last	Ctrl+E</source>
        <translation>Último filtro de exportación	Ctrl+E</translation>
    </message>
    <message>
        <source>Statistics and Charts...	Ctrl+Q</source>
        <translation>Estadísticas y gráficos...	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizar...</translation>
    </message>
    <message>
        <source>Opt&amp;ions</source>
        <translation>O&amp;pciones</translation>
    </message>
    <message>
        <source>&amp;Customize Quick Access Toolbar...</source>
        <translation>&amp;Personalizar la barra de acceso rápido...</translation>
    </message>
    <message>
        <source>&amp;Categories and Lists...	Ctrl+T</source>
        <translation>&amp;Categorías y listas...	Ctrl+T</translation>
    </message>
    <message>
        <source>Links management...</source>
        <translation>Gestión de enlaces...</translation>
    </message>
    <message>
        <source>Borrowers management...</source>
        <translation>Gestión de prestatarios...</translation>
    </message>
    <message>
        <source>&amp;Loans...</source>
        <translation>&amp;Préstamos...</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <translation>Mostrar panel de vista previa</translation>
    </message>
    <message>
        <source>Cop&amp;y Picture	Ctrl+Shift+C</source>
        <translation>Copiar &amp;imagen	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;View Picture</source>
        <translation>&amp;Ver imagen</translation>
    </message>
    <message>
        <source>I&amp;mport pictures...</source>
        <translation>I&amp;mportar imágenes...</translation>
    </message>
    <message>
        <source>&amp;Check software updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Next Pane	F6</source>
        <translation>Panel siguiente	F6</translation>
    </message>
    <message>
        <source>Previous Pane	Shift+F6</source>
        <translation>Panel anterior	Shift+F6</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configurar impresión...</translation>
    </message>
    <message>
        <source>&amp;About Invenario...</source>
        <translation>&amp;Acerca de Invenario...</translation>
    </message>
    <message>
        <source>Invenario &amp;Website</source>
        <translation>&amp;Sitio web de Invenario</translation>
    </message>
    <message>
        <source>&amp;Online help and FAQs	F1</source>
        <translation>A&amp;yuda en línea y preguntas frecuentes	F1</translation>
    </message>
    <message>
        <source>Restore &amp;default settings...</source>
        <translation>Restablecer valores &amp;predeterminados...</translation>
    </message>
    <message>
        <source>Open Lend log</source>
        <translation>Abrir registro de préstamos</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Prop&amp;iedades...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>&amp;&amp;d   Short date format</source>
        <translation>&amp;&amp;d   Formato de fecha corto</translation>
    </message>
    <message>
        <source>&amp;&amp;D   Long date format</source>
        <translation>&amp;&amp;D   Formato de fecha largo</translation>
    </message>
    <message>
        <source>&amp;&amp;t   Time</source>
        <translation>&amp;&amp;t   Hora</translation>
    </message>
    <message>
        <source>&amp;&amp;T   Time (24 hour)</source>
        <translation>&amp;&amp;T   Hora (24 horas)</translation>
    </message>
    <message>
        <source>&amp;&amp;p   Page Number</source>
        <translation>&amp;&amp;p   Número de página</translation>
    </message>
    <message>
        <source>&amp;&amp;P   Number of Pages</source>
        <translation>&amp;&amp;P   Número de páginas</translation>
    </message>
    <message>
        <source>&amp;&amp;b   Left Alignment &amp;&amp;b Center Alignment &amp;&amp;b Right Alignment</source>
        <translation>&amp;&amp;b   Alineación izquierda &amp;&amp;b Alineación centrada &amp;&amp;b Alineación derecha</translation>
    </message>
    <message>
        <source>&amp;&amp;w   Window Title</source>
        <translation>&amp;&amp;w   Título de la ventana</translation>
    </message>
    <message>
        <source>&amp;&amp;u   Owner</source>
        <translation>&amp;&amp;u   Propietario</translation>
    </message>
    <message>
        <source>&amp;&amp;&amp;&amp;  Ampersand (&amp;&amp;)</source>
        <translation>&amp;&amp;&amp;&amp;  Y comercial (&amp;&amp;)</translation>
    </message>
    <message>
        <source>\n   New Line</source>
        <translation>\n   Nueva línea</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>(applies at the next start)</source>
        <translation>(se aplica en el próximo inicio)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Confirm before delete item(s)</source>
        <translation>Confirmar antes de borrar elementos</translation>
    </message>
    <message>
        <source>Categories and Lists auto-update</source>
        <translation>Actualización automática de categorías y listas</translation>
    </message>
    <message>
        <source>Load previously opened documents at startup</source>
        <translation>Cargar al inicio los documentos abiertos anteriormente</translation>
    </message>
    <message>
        <source>Auto-calculate Reference if present</source>
        <translation>Calcular la referencia automáticamente si existe</translation>
    </message>
    <message>
        <source>Copy main selected props on new item</source>
        <translation>Copiar las propiedades principales de la selección al elemento nuevo</translation>
    </message>
    <message>
        <source>Header format:</source>
        <translation>Formato del encabezado:</translation>
    </message>
    <message>
        <source>Footer format:</source>
        <translation>Formato del pie de página:</translation>
    </message>
    <message>
        <source>Folder path for configuration, borrowers files</source>
        <translation>Carpeta de configuración y de archivos de prestatarios</translation>
    </message>
    <message>
        <source>Default Pictures folder path (can be changed at document level)</source>
        <translation>Carpeta de imágenes predeterminada (se puede cambiar en cada documento)</translation>
    </message>
    <message>
        <source>Minutes between recovery copies of unsaved work (0: none)</source>
        <translation>Minutos entre copias de recuperación del trabajo no guardado (0: ninguna)</translation>
    </message>
    <message>
        <source>Earlier versions kept of each catalogue: the last</source>
        <translation>Versiones anteriores que se guardan de cada catálogo: las últimas</translation>
    </message>
    <message>
        <source>and the last one of each day for this many days</source>
        <translation>y la última de cada día durante este número de días</translation>
    </message>
    <message>
        <source>within this many times the catalogue&apos;s size in all</source>
        <translation>hasta este número de veces el tamaño del catálogo en total</translation>
    </message>
    <message>
        <source>Folder of the earlier versions (empty: a hidden folder beside each catalogue)</source>
        <translation>Carpeta de las versiones anteriores (vacío: una carpeta oculta junto a cada catálogo)</translation>
    </message>
    <message>
        <source>Lent items should be returned at Day +</source>
        <translation>Devolver los elementos prestados el día +</translation>
    </message>
    <message>
        <source># Max of items per borrower</source>
        <translation>N.º máx. de elementos por prestatario</translation>
    </message>
    <message>
        <source>If return date is during &amp;week-end, change to next</source>
        <translation>Si la fecha de devolución cae en &amp;fin de semana, pasar al siguiente</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Display Warning on late returns</source>
        <translation>Mostrar un aviso en las devoluciones atrasadas</translation>
    </message>
    <message>
        <source>Do not apply these rules</source>
        <translation>No aplicar estas reglas</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Prestado</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Atrasado</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Lending log file full path</source>
        <translation>Ruta completa del registro de préstamos</translation>
    </message>
    <message>
        <source>Lend log syntax for lent items:</source>
        <translation>Sintaxis del registro para los elementos prestados:</translation>
    </message>
    <message>
        <source>Return log syntax for returned items:</source>
        <translation>Sintaxis del registro para los elementos devueltos:</translation>
    </message>
    <message>
        <source>Lending rules changes will NOT apply to existing documents (see document properties)</source>
        <translation>Los cambios en las reglas de préstamo NO se aplican a los documentos existentes (vea las propiedades del documento)</translation>
    </message>
    <message>
        <source>Sender&apos;s email / address:</source>
        <translation>Correo del remitente:</translation>
    </message>
    <message>
        <source>Attach item(s) picture with emails</source>
        <translation>Adjuntar la imagen de los elementos a los correos</translation>
    </message>
    <message>
        <source>Attach items associated links and files with emails</source>
        <translation>Adjuntar los enlaces y archivos asociados a los correos</translation>
    </message>
    <message>
        <source>Always open emails for edit/review before sending</source>
        <translation>Abrir siempre los correos para editarlos/revisarlos antes de enviarlos</translation>
    </message>
    <message>
        <source>&quot;Late for return&quot; items email message template file:</source>
        <translation>Plantilla del correo de los elementos con «devolución atrasada»:</translation>
    </message>
    <message>
        <source>Default message template for emailing item(s):</source>
        <translation>Plantilla de mensaje predeterminada para enviar elementos:</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Dirección del proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy user:</source>
        <translation>Usuario del proxy:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Contact address for web sites (e-mail or web page):</source>
        <translation>Dirección de contacto para sitios web (correo o página web):</translation>
    </message>
    <message>
        <source>Time to connect (seconds):</source>
        <translation>Tiempo de conexión (segundos):</translation>
    </message>
    <message>
        <source>Time without data (seconds):</source>
        <translation>Tiempo sin datos (segundos):</translation>
    </message>
    <message>
        <source>Longest transfer (seconds):</source>
        <translation>Transferencia más larga (segundos):</translation>
    </message>
    <message>
        <source>Largest reply (MB):</source>
        <translation>Respuesta más grande (MB):</translation>
    </message>
    <message>
        <source>Update address (folder of the release information):</source>
        <translation>Dirección de actualización (carpeta de la información de versiones):</translation>
    </message>
    <message>
        <source>Mail server (SMTP):</source>
        <translation>Servidor de correo (SMTP):</translation>
    </message>
    <message>
        <source>Mail server port:</source>
        <translation>Puerto del servidor de correo:</translation>
    </message>
    <message>
        <source>STARTTLS when the server offers it</source>
        <translation>STARTTLS si el servidor lo ofrece</translation>
    </message>
    <message>
        <source>STARTTLS required</source>
        <translation>STARTTLS obligatorio</translation>
    </message>
    <message>
        <source>TLS from the start (SMTPS)</source>
        <translation>TLS desde el inicio (SMTPS)</translation>
    </message>
    <message>
        <source>Mail server security:</source>
        <translation>Seguridad del servidor de correo:</translation>
    </message>
    <message>
        <source>Mail server user:</source>
        <translation>Usuario del servidor de correo:</translation>
    </message>
    <message>
        <source>Mail server password:</source>
        <translation>Contraseña del servidor de correo:</translation>
    </message>
    <message>
        <source>Send late reminders automatically</source>
        <translation>Enviar los recordatorios automáticamente</translation>
    </message>
    <message>
        <source>Automatically update default lists</source>
        <translation>Actualizar automáticamente las listas predeterminadas</translation>
    </message>
    <message>
        <source>Display a summary after completion</source>
        <translation>Mostrar un resumen al terminar</translation>
    </message>
    <message>
        <source>Open exported file for viewing</source>
        <translation>Abrir el archivo exportado para verlo</translation>
    </message>
    <message>
        <source>Force auto-reference calculation (if reference set)</source>
        <translation>Forzar el cálculo automático de la referencia (si hay referencia)</translation>
    </message>
    <message>
        <source>Always show filter properties before imp/export</source>
        <translation>Mostrar siempre las propiedades del filtro antes de importar/exportar</translation>
    </message>
    <message>
        <source>Import Autorun on CD/USB/Media insertion</source>
        <translation>Importar automáticamente al insertar un CD/USB/soporte</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Lending</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Connectivity</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importar/Exportar</translation>
    </message>
    <message numerus="yes">
        <source>%n late reminder(s) sent</source>
        <translation>
            <numerusform>%n recordatorio enviado</numerusform>
            <numerusform>%n recordatorios enviados</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;To (several addresses separated by &quot;;&quot;):</source>
        <translation>&amp;Para (varias direcciones separadas por «;»):</translation>
    </message>
    <message>
        <source>&amp;Message: this text comes before the descriptions of the items, their pictures and linked files attached; &quot;&amp;&amp;n&quot; stands for the document owner.</source>
        <translation>&amp;Mensaje: este texto va antes de las descripciones de los elementos, con sus imágenes y archivos enlazados adjuntos; «&amp;&amp;n» representa al propietario del documento.</translation>
    </message>
    <message>
        <source>Open message for review (user validation before sending email)</source>
        <translation>Abrir el mensaje para revisarlo (validación del usuario antes de enviar el correo)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Borrowers</source>
        <translation>Prestatarios</translation>
    </message>
    <message>
        <source>Site Key</source>
        <translation>Clave del sitio</translation>
    </message>
    <message>
        <source>%1 for %2 (kept protected; leave empty to forget it):</source>
        <translation>%1 para %2 (se guarda de forma protegida; déjelo vacío para olvidar el valor):</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Encabezado:</translation>
    </message>
    <message>
        <source>&amp;Footer:</source>
        <translation>Pie de pá&amp;gina:</translation>
    </message>
    <message>
        <source>&amp;Paper, orientation and margins...</source>
        <translation>P&amp;apel, orientación y márgenes...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
</TS>
