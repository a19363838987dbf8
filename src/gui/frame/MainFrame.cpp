#include "frame/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "app/Platform.h"
#include "app/StringTable.h"
#include "catalog/CatalogueFile.h"

CMainFrame::CMainFrame(CInvenarioAppCore& app, CUiPort* ui, QWidget* parent)
    : QMainWindow(parent),
      m_app(app),
      m_ui(this),
      m_activeUi(ui ? ui : &m_ui),
      m_tabs(new QTabWidget(this)),
      m_preview(new QDockWidget(QStringLiteral("Preview"), this)) {
    setWindowTitle(QStringLiteral("Invenario"));
    setObjectName(QStringLiteral("MainFrame"));
    resize(1024, 700);
    m_tabs->setDocumentMode(true);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int) { ShowCurrentDocument(); });
    CreatePanes();
    CreateCommands();
}

void CMainFrame::CreateCommands() {
    // The File commands; the command bar takes them over when it is built.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty())
            action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("actionNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewDocument(); });
    add("actionOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (auto path = Ui().ChooseFileToOpen("Open", LoadString(60004), m_app.Settings().PathConfigFiles))
            OpenDocument(QString::fromStdString(*path));
    });
    add("actionSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { SaveDocument(CurrentDocument(), false); });
    add("actionSaveAs", QStringLiteral("Save &As..."), QKeySequence(Qt::Key_F12),
        [this] { SaveDocument(CurrentDocument(), true); });
    add("actionClose", QStringLiteral("&Close"), QKeySequence(),
        [this] { CloseDocument(CurrentDocument()); });
    file->addSeparator();
    add("actionRestoreDefaults", QStringLiteral("Restore &default settings..."), QKeySequence(),
        [this] { RestoreDefaultSettings(); });
    file->addSeparator();
    add("actionExit", QStringLiteral("E&xit"), QKeySequence(), [this] { close(); });
}

void CMainFrame::CreatePanes() {
    // The status bar's logo pane: the product word in the program's blue.
    auto* logo = new QLabel(QStringLiteral("<b><span style=\"color:#365f91\">Invenario</span></b>"), this);
    logo->setObjectName(QStringLiteral("ApplicationLogoPane"));
    statusBar()->addWidget(logo);
    // The current document's item count; a label of its own so that it never covers the logo.
    m_itemsLabel = new QLabel(this);
    m_itemsLabel->setObjectName(QStringLiteral("ItemCountPane"));
    statusBar()->addWidget(m_itemsLabel, 1);
    // The docking pane that shows the focused item's picture.
    m_preview->setObjectName(QStringLiteral("Pane4001"));
    auto* previewArea = new QWidget(m_preview);
    previewArea->setMinimumWidth(200);
    m_preview->setWidget(previewArea);
    addDockWidget(Qt::LeftDockWidgetArea, m_preview);
}

void CMainFrame::RestoreDefaultSettings() {
    if (Ui().Message(260, {}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Error) != CUiPort::EAnswer::Yes)
        return;
    m_app.SetDefaultSettings();
    Ui().Message(261, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
}

void CMainFrame::ShowCurrentDocument() {
    const CInvenarioDoc* doc = Document(CurrentDocument());
    const QString title = doc ? QString::fromStdString(doc->WindowTitle()) : QString();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Invenario") : title + QStringLiteral(" - Invenario"));
    m_itemsLabel->setText(doc ? tr("%n item(s)", nullptr, static_cast<int>(doc->Items().size())) : QString());
}

int CMainFrame::CurrentDocument() const {
    return m_tabs->currentIndex();
}

CInvenarioDoc* CMainFrame::Document(int index) {
    if (index < 0 || index >= DocumentCount())
        return nullptr;
    return m_documents[static_cast<std::size_t>(index)].get();
}

void CMainFrame::AddTab(std::unique_ptr<CInvenarioDoc> document, const QString& title) {
    // Until the report view exists a tab shows what the document holds.
    auto* placeholder = new QLabel(tr("%1\n%n item(s)", nullptr, static_cast<int>(document->Items().size()))
                                       .arg(QString::fromStdString(document->Properties().title)),
                                   m_tabs);
    placeholder->setAlignment(Qt::AlignCenter);
    m_documents.push_back(std::move(document));
    m_tabs->setCurrentIndex(m_tabs->addTab(placeholder, title));
    ShowCurrentDocument();
}

void CMainFrame::NewDocument() {
    auto document = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
    const QString title = QStringLiteral("Invenario%1").arg(++m_untitledCount);
    document->SetUntitledTitle(title.toStdString());
    AddTab(std::move(document), title);
}

bool CMainFrame::SaveDocument(int index, bool askForName) {
    CInvenarioDoc* doc = Document(index);
    if (!doc)
        return false;
    std::string path = doc->PathName();
    if (askForName || path.empty()) {
        const std::string proposed = path.empty() ? m_tabs->tabText(index).toStdString() + ".invx" : path;
        auto chosen = Ui().ChooseFileToSave("Save As", LoadString(60004), ".invx", proposed);
        if (!chosen)
            return false;
        path = *chosen;
    }
    const SCatalogueResult result =
        SaveCatalogue(*doc, path, Ui(), {m_app.Runtime().systemVersionText, m_app.Runtime().programFolder});
    if (!result.ok) {
        Ui().Message(60003, {path, result.error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    m_tabs->setTabText(index, QString::fromStdString(doc->WindowTitle()));
    ShowCurrentDocument();
    return true;
}

bool CMainFrame::QuerySave(int index) {
    CInvenarioDoc* doc = Document(index);
    if (!doc || !doc->IsModified())
        return true;
    m_tabs->setCurrentIndex(index);
    switch (Ui().Message(60001, {m_tabs->tabText(index).toStdString()}, CUiPort::EButtons::YesNoCancel,
                         CUiPort::EIcon::Warning)) {
        case CUiPort::EAnswer::Yes:
            return SaveDocument(index, false);
        case CUiPort::EAnswer::No:
            return true;
        default:
            return false;
    }
}

bool CMainFrame::CloseDocument(int index) {
    if (!Document(index) || !QuerySave(index))
        return false;
    QWidget* page = m_tabs->widget(index);
    m_documents.erase(m_documents.begin() + index);
    m_tabs->removeTab(index);
    delete page;
    ShowCurrentDocument();
    return true;
}

CMainFrame::~CMainFrame() = default;

const CInvenarioDoc* CMainFrame::Document(int index) const {
    if (index < 0 || index >= DocumentCount())
        return nullptr;
    return m_documents[static_cast<std::size_t>(index)].get();
}

bool CMainFrame::OpenDocument(const QString& path) {
    // A document that is already open is shown, not opened twice.
    for (int i = 0; i < DocumentCount(); ++i) {
        if (m_documents[static_cast<std::size_t>(i)]->PathName() == path.toStdString()) {
            m_tabs->setCurrentIndex(i);
            return true;
        }
    }
    auto document = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
    const SCatalogueResult result =
        LoadCatalogue(*document, path.toStdString(), Ui(), m_app.Platform().Today());
    if (!result.ok) {
        Ui().Message(60002, {path.toStdString(), result.error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    document->ShowTitleProperty();
    QString tabTitle = QString::fromStdString(document->WindowTitle());
    if (tabTitle.isEmpty())
        tabTitle = path.section(QLatin1Char('/'), -1);
    AddTab(std::move(document), tabTitle);
    return true;
}

std::vector<std::string> CMainFrame::DocumentPaths() const {
    std::vector<std::string> paths;
    for (const auto& doc : m_documents)
        if (!doc->PathName().empty())
            paths.push_back(doc->PathName());
    return paths;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Every document with unsaved changes is offered for saving; Cancel keeps the window open.
    for (int i = 0; i < DocumentCount(); ++i) {
        if (!QuerySave(i)) {
            event->ignore();
            return;
        }
    }
    if (m_closeHandler) {
        auto handler = std::move(m_closeHandler);
        m_closeHandler = nullptr;
        handler();
    }
    event->accept();
}
