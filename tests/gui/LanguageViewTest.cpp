// The window in each language it carries: chosen by the desktop or the Language setting, with
// Qt's own dialogs following, every access key unique where it acts, no label cut.
#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "app/InvenarioApp.h"
#include "app/WindowLanguage.h"
#include "base/StringTable.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "commands/RibbonBar.h"
#include "desktop/QtUiPort.h"
#include "frame/MainFrame.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "view/GridWidget.h"

namespace C = CommandId;

namespace {

// The desktop of a user whose session speaks `language` ("de"), as the C library reads it.
void SetDesktopLanguage(const char* language) {
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LANGUAGE", language);
}

// The access key of a text ("&Open" -> 'O'), 0 for none; "&&" is a plain ampersand.
QChar AccessKey(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

// The access keys of a group of texts that act together, as "key: text, text" for each key
// two of them share.
QStringList Collisions(const QStringList& texts) {
    QMap<QChar, QStringList> byKey;
    for (const QString& text : texts)
        if (const QChar key = AccessKey(text); !key.isNull())
            byKey[key] << text;
    QStringList collisions;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it->size() > 1)
            collisions << QStringLiteral("%1: %2").arg(it.key()).arg(it->join(QStringLiteral(", ")));
    return collisions;
}

QStringList MenuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            texts << action->text();
    return texts;
}

// The texts with access keys a user sees at once in a window: its labels, buttons and group
// boxes, and the titles of its tab bars.
QStringList VisibleTexts(QWidget* window) {
    QStringList texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    return texts;
}

// Labels and buttons narrower than their text needs: "class 'text' width < needed". A label
// or check box needs its size hint (the text and the box), a push button its text at least.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap() && label->pixmap().isNull()) {
            text = label->text();
            needed = label->sizeHint().width();
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            text = static_cast<QAbstractButton*>(widget)->text();
            needed = widget->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
            needed = button->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        } else if (auto* tool = qobject_cast<QToolButton*>(widget); tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            text = tool->text();  // a ribbon button's caption
            needed = tool->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        }
        if (text.isEmpty() || Qt::mightBeRichText(text) || widget->width() >= needed)
            continue;
        cut << QStringLiteral("%1 '%2' %3 < %4")
                   .arg(QLatin1String(widget->metaObject()->className()), text)
                   .arg(widget->width())
                   .arg(needed);
    }
    return cut;
}

// Controls pushed out of sight sideways: past the window's right edge, or past the edge of a
// page that scrolls only up and down.
QStringList Clipped(QWidget* window) {
    QStringList clipped;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !(qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) ||
                                              qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                                              qobject_cast<QComboBox*>(widget)))
            continue;
        int right = widget->mapTo(window, QPoint(widget->width(), 0)).x();
        bool out = right > window->width();
        for (QWidget* up = widget->parentWidget(); up && up != window && !out; up = up->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
            if (area && area->viewport() == up && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                out = widget->mapTo(up, QPoint(widget->width(), 0)).x() > up->width();
        }
        if (out)
            clipped << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
    }
    return clipped;
}

// Controls drawn over one another: "text / text" for each pair whose places meet.
QStringList Overlaps(const QList<QWidget*>& controls) {
    QStringList overlaps;
    const auto place = [](const QWidget* widget) {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    };
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (controls[i]->isVisible() && controls[j]->isVisible() && place(controls[i]).intersects(place(controls[j])))
                overlaps << controls[i]->objectName() + QStringLiteral(" / ") + controls[j]->objectName();
    return overlaps;
}

// Each page of a tabbed window in turn, then the window as it was.
void ForEachPage(QWidget* window, const std::function<void()>& check) {
    const QList<QTabWidget*> tabbed = window->findChildren<QTabWidget*>();
    if (tabbed.isEmpty()) {
        check();
        return;
    }
    for (QTabWidget* tabs : tabbed) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            check();
        }
        tabs->setCurrentIndex(was);
    }
}

}  // namespace

class CLanguageViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestHome> m_testHome;
    CScriptUi m_ui;

    QString SettingsPath() const { return m_home.filePath("config/Tallowby/Invenario.ini"); }

    void StoreLanguage(const std::string& language) {
        CSettingsStore store(SettingsPath().toStdString());
        QVERIFY(store.Load());
        store.WriteString(SettingsSection(2), "Language", language);
        QVERIFY(store.Save());
    }

    // The problems of one dialog a command opens, on each of its pages: access keys two controls
    // share, texts cut.
    QStringList DialogProblems(CMainFrame& frame, int command, const QString& language) {
        QStringList problems;
        bool opened = false;
        WhenModalOpensAny([&](QDialog* dialog) {
            opened = true;
            ForEachPage(dialog, [&] {
                for (const QString& collision : Collisions(VisibleTexts(dialog)))
                    problems << QStringLiteral("%1 %2: %3").arg(language, dialog->objectName(), collision);
                for (const QString& cut : CutTexts(dialog))
                    problems << QStringLiteral("%1 %2: cut %3").arg(language, dialog->objectName(), cut);
                for (const QString& clipped : Clipped(dialog))
                    problems << QStringLiteral("%1 %2: out of sight %3").arg(language, dialog->objectName(), clipped);
            });
            dialog->reject();
        });
        frame.ExecuteCommand(command);
        if (!opened)
            problems << QStringLiteral("%1: command %2 opened no dialog").arg(language).arg(command);
        return problems;
    }

    static void WhenModalOpensAny(std::function<void(QDialog*)> drive, int tries = 300) {
        QTimer::singleShot(10, [=] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
                drive(dialog);
                return;
            }
            if (tries > 0)
                WhenModalOpensAny(drive, tries - 1);
        });
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        m_testHome = std::make_unique<CTestHome>(m_home);
    }

    void cleanup() {
        qunsetenv("LANGUAGE");
        ApplyWindowLanguage("en");
    }

    // A German desktop gets the German window: the ribbon, the File menu, a message and its
    // buttons, and the file chooser's buttons, which are Qt's own.
    void desktopLanguageChoosesTheWindowsLanguage() {
        SetDesktopLanguage("de");
        CInvenarioApp app(nullptr, &m_ui);
        QVERIFY(app.InitInstance({}));
        CMainFrame& frame = *app.Frame();
        QCOMPARE(CStringTable::Language(), std::string("de"));
        QCOMPARE(frame.Ribbon().Tabs()->tabText(0), QStringLiteral("&Start"));
        const QStringList fileMenu = MenuTexts(frame.Ribbon().SystemMenu());
        QVERIFY2(std::any_of(fileMenu.cbegin(), fileMenu.cend(),
                             [](QString text) { return text.remove(QLatin1Char('&')) == QStringLiteral("Öffnen...\tStrg+O"); }),
                 qPrintable(fileMenu.join(QLatin1Char(','))));
        QCOMPARE(frame.Actions().Action(C::FileOpen)->toolTip(), QStringLiteral("Ein vorhandenes Dokument öffnen"));
        // The defaults made of words are the language's too.
        QCOMPARE(app.Core().Settings().DefaultPrintFooter, std::string("&b&bSeite &p / &P"));
        QVERIFY(app.Core().Settings().EventLogNewLend.find("verliehen am") != std::string::npos);

        // A message of the string table in a real box, with Qt's German buttons.
        CQtUiPort ui(&frame);
        QString boxText;
        QStringList buttons;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxText = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            box->reject();
        });
        ui.Message(60116, {"a.invx", "b"}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Question);
        QCOMPARE(boxText, QStringLiteral("a.invx konnte nicht gelesen werden: b"));
        QVERIFY2(buttons.contains(QStringLiteral("&Ja")) && buttons.contains(QStringLiteral("&Nein")),
                 qPrintable(buttons.join(QLatin1Char(','))));

        QStringList chooserButtons;
        QTimer::singleShot(50, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            for (QPushButton* button : chooser->findChildren<QPushButton*>())
                if (button->isVisible())
                    chooserButtons << button->text();
            chooser->reject();
        });
        ui.ChooseFileToOpen("Open", LoadString(60004), m_home.path().toStdString());
        QVERIFY2(chooserButtons.contains(QStringLiteral("&Öffnen")) && chooserButtons.contains(QStringLiteral("Abbrechen")),
                 qPrintable(chooserButtons.join(QLatin1Char(','))));
        QVERIFY(frame.close());
    }

    // The Language setting comes before the desktop's; the Preferences sheet sets it and says it
    // waits for the next start.
    void languageSettingComesFirst() {
        SetDesktopLanguage("de");
        StoreLanguage("fr");
        {
            CInvenarioApp app(nullptr, &m_ui);
            QVERIFY(app.InitInstance({}));
            QCOMPARE(CStringTable::Language(), std::string("fr"));
            QVERIFY(app.Frame()->close());
        }
        {
            CInvenarioApp app(nullptr, &m_ui);
            QVERIFY(app.InitInstance({QStringLiteral("-restore")}));  // the settings' defaults: the desktop's
            QCOMPARE(CStringTable::Language(), std::string("de"));
            QVERIFY(app.Frame()->close());
        }
        StoreLanguage("");
    }

    // Preferences' Language choice, by the keyboard: its access key, then the language's first
    // letter; the choice is kept and the window stays as it is until the next start.
    void preferencesChooseTheLanguage() {
        SetDesktopLanguage("en");
        CInvenarioApp app(nullptr, &m_ui);
        QVERIFY(app.InitInstance({}));
        app.Frame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.Frame()));
        bool sheetOpen = false;
        WhenModalOpens(QStringLiteral("PreferencesSheet"), [&](QDialog* sheet) {
            sheetOpen = true;
            QTest::keyClick(sheet, Qt::Key_L, Qt::AltModifier);
            auto* box = sheet->findChild<QComboBox*>(QStringLiteral("Language"));
            QVERIFY(box && box->hasFocus());
            QCOMPARE(box->currentText(), QStringLiteral("The desktop's language"));
            QTest::keyClick(box, Qt::Key_D);
            QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
            PressOkToClose(sheet);
        });
        QVERIFY(app.Frame()->ExecuteCommand(C::Preferences));
        QVERIFY(sheetOpen);
        QCOMPARE(app.Core().Settings().Language, std::string("de"));
        QCOMPARE(CStringTable::Language(), std::string("en"));
        QVERIFY(app.Frame()->close());
        CSettingsStore store(SettingsPath().toStdString());
        QVERIFY(store.Load());
        QCOMPARE(store.GetString(SettingsSection(2), "Language", ""), std::string("de"));
        StoreLanguage("");
    }

    // In every language: the File menu, the rows' menus and the command dialogs give each access
    // key to one control, and no label or button is narrower than its text.
    void accessKeysAreUniqueAndNothingIsCut() {
        QStringList problems;
        for (const char* language : {"en", "de", "fr", "es"}) {
            SetDesktopLanguage(language);
            const QString sample = CopySample(m_home, QStringLiteral("Sample.invx"));
            CInvenarioApp app(nullptr, &m_ui);
            QVERIFY(app.InitInstance({sample}));
            QCOMPARE(CStringTable::Language(), std::string(language));
            CMainFrame& frame = *app.Frame();
            frame.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
            const QString name = QLatin1String(language);
            for (const QString& collision : Collisions(MenuTexts(frame.Ribbon().SystemMenu())))
                problems << name + QStringLiteral(" File menu: ") + collision;
            for (bool groupRow : {false, true}) {
                std::unique_ptr<QMenu> menu(frame.BuildRowMenu(groupRow));
                for (const QString& collision : Collisions(MenuTexts(menu.get())))
                    problems << name + QStringLiteral(" row menu: ") + collision;
                for (QAction* action : menu->actions())
                    if (action->menu())
                        for (const QString& collision : Collisions(MenuTexts(action->menu())))
                            problems << name + QStringLiteral(" row submenu: ") + collision;
            }
            // The ribbon's tabs, and the controls of each tab, which act together, in a window
            // narrower than the widest tab: its groups scroll, and no caption is drawn over another.
            frame.resize(640, 600);
            QApplication::processEvents();
            QTabBar* tabs = frame.Ribbon().Tabs();
            QStringList tabTexts;
            for (int i = 0; i < tabs->count(); ++i) {
                tabTexts << tabs->tabText(i);
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                QStringList controls;
                for (QWidget* control : frame.Ribbon().CurrentControls())
                    if (auto* button = qobject_cast<QAbstractButton*>(control))
                        controls << button->text();
                for (const QString& collision : Collisions(controls))
                    problems << name + QStringLiteral(" ribbon tab %1: ").arg(i) + collision;
                for (const QString& cut : CutTexts(&frame))
                    problems << name + QStringLiteral(" ribbon tab %1: cut ").arg(i) + cut;
                for (const QString& overlap : Overlaps(frame.Ribbon().CurrentControls()))
                    problems << name + QStringLiteral(" ribbon tab %1: overlapping ").arg(i) + overlap;
            }
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            for (const QString& collision : Collisions(tabTexts)) problems << name + QStringLiteral(" ribbon tabs: ") + collision;
            // An item selected, as the item commands want.
            auto* grid = frame.findChild<CGridWidget*>();
            QVERIFY(grid);
            QVERIFY(ClickItemTitled(frame, *grid, *frame.Document(0), "Am\u00e9lie"));
            for (int command : {C::Preferences, C::DocumentProperties, C::AddNewEntry, C::LendItem, C::CategoriesAndLists,
                                C::Customize, C::FilePageSetup, C::StatisticsAndCharts, C::LoansOverview})
                problems << DialogProblems(frame, command, name);
            frame.Document(0)->SetModifiedFlag(false);
            QVERIFY(frame.close());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CLanguageViewTest)
#include "LanguageViewTest.moc"
