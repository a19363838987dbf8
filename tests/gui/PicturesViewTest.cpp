/*
 * Tests how pictures are loaded, browsed, previewed and assigned to items. The setup writes a
 * folder of small pictures once, among them mislabelled, truncated and oversized ones, and the
 * first two tests read them through LoadPicture and the browser dialog. The last test opens the
 * sample document in a main frame and follows one picture from the focused row to the preview
 * pane, the clipboard and the undo steps. The folder is shared, so a test that removes a file or
 * adds one puts things back before it ends.
 */
#include <QtTest/QtTest>

#include <QClipboard>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <fstream>
#include <sys/stat.h>

#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "pictures/BrowsePicDlg.h"
#include "pictures/PictureLoader.h"
#include "pictures/PreviewPane.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace {

// The CRC-32 that PNG uses, computed bit by bit: it starts with all bits set, shifts to the right
// and inverts the result.
quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        // The cast matters where char is signed: 0x89 would otherwise widen to 0xFFFFFF89 and
        // spoil the upper bits.
        crc ^= static_cast<quint8>(byte);
        // Subtracting the lowest bit from zero gives a mask: 1 becomes all ones and applies the
        // polynomial, 0 stays zero and leaves only the shift.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Builds one PNG chunk: length, type, data, checksum. QDataStream writes big-endian by default,
// which is the order PNG requires.
QByteArray Chunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    // The length counts the data alone, while the checksum covers type and data. An empty IEND
    // thus has length 0 and takes 12 bytes.
    out << static_cast<quint32>(data.size());
    const QByteArray body = QByteArray(type) + data;
    // Written raw, because streaming a QByteArray with << would put a length of its own in front.
    out.writeRawData(body.constData(), static_cast<int>(body.size()));
    out << Crc32(body);
    return chunk;
}

// A PNG that claims to be 30,000 x 30,000 pixels with hardly any data behind it.
QByteArray HugePng() {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    // Width, height, 8 bits per channel, colour type 6 (RGBA), then three zero method bytes: 13
    // bytes. Decoded at 4 bytes a pixel this would need 3.6 billion bytes, while the whole file
    // has 121.
    out << quint32(30000) << quint32(30000) << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    // The signature is 8 bytes long; the length is given so that the literal's closing zero stays
    // out. Signature and checksums are right, so a reader gets as far as the claimed size.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", QByteArray(64, 'x')) +
           Chunk("IEND", {});
}

}  // namespace

class CPicturesViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString Pictures() { return m_home.filePath(QStringLiteral("pics")); }
    // The format is passed separately from the name, so that a file can hold something other than
    // its extension says.
    void Picture(const QString& name, const QSize& size, const char* format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(Pictures() + QLatin1Char('/') + name, format));
    }

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() {
        QDir(m_home.path()).mkpath(QStringLiteral("pics"));
        Picture(QStringLiteral("alpha.png"), {40, 20}, "PNG");
        Picture(QStringLiteral("alphabet.jpg"), {30, 60}, "JPEG");
        Picture(QStringLiteral("png-named.jpg"), {10, 10}, "PNG");  // not what its name says
        Picture(QStringLiteral("cut.jpg"), {200, 200}, "JPEG");
        QFile cut(Pictures() + QStringLiteral("/cut.jpg"));
        // ReadWrite keeps the content. WriteOnly alone would empty the file, and there would be
        // nothing left to cut to a third.
        QVERIFY(cut.open(QIODevice::ReadWrite));
        cut.resize(cut.size() / 3);  // a truncated JPEG
        std::ofstream(QString(Pictures() + QStringLiteral("/text.png")).toStdString()) << "not a picture";
        std::ofstream(QString(Pictures() + QStringLiteral("/huge.png")).toStdString(), std::ios::binary)
            << HugePng().toStdString();
    }

    void picturesThatAreNotWhatTheyClaimLoadWhatTheyCanQuickly() {
        // The content decides, not the extension: a PNG named .jpg still loads.
        QVERIFY(!LoadPicture(Pictures() + QStringLiteral("/png-named.jpg")).isNull());
        QVERIFY(LoadPicture(Pictures() + QStringLiteral("/text.png")).isNull());
        LoadPicture(Pictures() + QStringLiteral("/cut.jpg"));  // whatever decodes, without a crash
        QVERIFY(LoadPicture(Pictures() + QStringLiteral("/huge.png")).isNull());
        QVERIFY(LoadPicture(Pictures() + QStringLiteral("/missing.png")).isNull());
        // A FIFO named as a picture is refused at once instead of freezing the window.
        const QString fifo = Pictures() + QStringLiteral("/fifo.jpg");
        // Opening a FIFO for reading normally waits for a writer, and there is none here, so a
        // loader that simply opened it would hang the test.
        QVERIFY(mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
        QVERIFY(LoadPicture(fifo).isNull());
        // The folder is shared with the browser test, which must not find this entry in its list.
        QFile::remove(fifo);
        // The picture keeps its proportions and is centred: 400 x 100 is halved to 200 x 50, and
        // the 150 rows left over are split into 75 above and 75 below.
        QCOMPARE(FittedRect({400, 100}, {200, 200}), QRect(0, 75, 200, 50));
    }

    void theBrowserListsSelectsByPrefixAndDeletes() {
        CScriptUi ui;
        CBrowsePicDlg dialog(Pictures().toStdString(), "alp", "*.jpg|*.jpeg|*.gif|*.bmp|*.png", ui,
                             [](const std::string& name) { return name == "alpha.png" ? 2 : 0; }, nullptr);
        QListWidget* list = dialog.List();
        QCOMPARE(list->item(0)->text(), QStringLiteral(".<no image>"));
        // "alp" begins both alpha.png and alphabet.jpg; the first of them in the list is selected.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("alpha.png"));  // the first the name begins
        QVERIFY(dialog.PreviewLoaded());
        QCOMPARE(dialog.Result(), std::string("alpha.png"));
        list->setCurrentRow(0);
        // Row 0 stands for having no picture, and its result is an empty name, not the text of the
        // row.
        QCOMPARE(dialog.Result(), std::string());  // no image
        QVERIFY(!dialog.PreviewLoaded());
        QCOMPARE(dialog.DeleteButton()->toolTip(), QStringLiteral("DELETE image file from disk"));
        const int before = list->count();
        list->setCurrentRow(1);  // alpha.png
        QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);  // asked first: No
        QCOMPARE(ui.asked, std::vector<int>{60010});
        QVERIFY(QFile::exists(Pictures() + QStringLiteral("/alpha.png")));
        // Scripts the answer to the next question; the click before had none and counted as No.
        ui.answers = {CUiPort::EAnswer::Yes};
        QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
        QVERIFY(!QFile::exists(Pictures() + QStringLiteral("/alpha.png")));
        QCOMPARE(list->count(), before - 1);
        // Writes the deleted file again, so that the folder is as the setup left it.
        Picture(QStringLiteral("alpha.png"), {40, 20}, "PNG");

        // Cancel keeps the current name; double-click chooses.
        WhenDialogOpens([](QDialog* browser) { browser->reject(); });
        QCOMPARE(CBrowsePicDlg::ChoosePicture(nullptr, Pictures().toStdString(), "old.jpg", ui), std::string("old.jpg"));

        // A current picture whose file is gone stays selected, marked, and OK keeps its name.
        CBrowsePicDlg missing(Pictures().toStdString(), "gone.jpg", "*.jpg|*.png", ui, nullptr, nullptr);
        QCOMPARE(missing.List()->currentItem()->text(), QStringLiteral("gone.jpg (missing)"));
        // The mark belongs to the row's text only; the result is the bare file name.
        QCOMPARE(missing.Result(), std::string("gone.jpg"));
    }

    void thePreviewFollowsTheFocusedRowAndCopies() {
        CTestCore test(m_home);
        CInvenarioAppCore& core = test.core;
        CScriptUi ui;
        CMainFrame frame(core, &ui);
        QVERIFY(frame.OpenDocument(PrivateSample(m_home)));
        CReportSampleView& view = frame.findChild<CChildFrame*>()->View();
        QVERIFY(!frame.CommandState(CommandId::CopyPicture).enabled);  // the pane was never shown
        // Asking for the pane creates it, so the check that Copy Picture is disabled has to come
        // first.
        CPreviewPane* pane = frame.PreviewPicturePane();
        // Made and showing the first item's picture, the pane enables Copy Picture at once.
        QVERIFY(pane->HasPicture());
        QVERIFY(frame.Actions().Action(CommandId::CopyPicture)->isEnabled());
        // Find an item whose picture the sample ships.
        int withPicture = -1;
        // Rows are in the order of display. A row's index leads to its item in the document, so
        // row number and item number must not be mixed up.
        const auto& rows = view.GridWidget().Rows();
        for (std::size_t i = 0; i < rows.size() && withPicture < 0; ++i) {
            const auto& item = *frame.Document()->Items()[static_cast<std::size_t>(rows[i].index)];
            // The empty name is ruled out first: joined to the folder it would give the folder's
            // own path, which exists.
            if (!item.Text(kFieldPicture).empty() &&
                QFile::exists(QString::fromStdString(frame.Document()->PicturesFolderPath() +
                                                     std::string(item.Text(kFieldPicture)))))
                withPicture = static_cast<int>(i);
        }
        QVERIFY(withPicture >= 0);
        view.GridWidget().FocusRow(withPicture, CGridWidget::ESelect::Only);
        QVERIFY(pane->HasPicture());
        // Back and forth between items decodes a picture once.
        const int decodes = pane->DecodeCount();
        // Goes to a different row in either case: row 1 if the picture is in row 0, otherwise row
        // 0.
        view.GridWidget().FocusRow(withPicture == 0 ? 1 : 0, CGridWidget::ESelect::Only);
        view.GridWidget().FocusRow(withPicture, CGridWidget::ESelect::Only);
        // One more decode is allowed, for the neighbour's picture seen for the first time. Coming
        // back must not decode again.
        QVERIFY(pane->DecodeCount() <= decodes + 1);
        const int again = pane->DecodeCount();
        view.GridWidget().FocusRow(withPicture == 0 ? 1 : 0, CGridWidget::ESelect::Only);
        view.GridWidget().FocusRow(withPicture, CGridWidget::ESelect::Only);
        // On the second trip both rows have been seen, so the count may not change at all.
        QCOMPARE(pane->DecodeCount(), again);
        QVERIFY(pane->HasPicture());
        QVERIFY(!pane->FileLabel()->text().isEmpty());
        QVERIFY(frame.ExecuteCommand(CommandId::CopyPicture));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), pane->Picture().size());
        // View Picture without a program to show it says so.
        ui.openFails = true;
        QVERIFY(frame.ExecuteCommand(CommandId::ViewPicture));
        // The failure is reported by a message, not by the command's result, which is still true.
        QCOMPARE(ui.asked, std::vector<int>{60012});

        // Add Picture: the browser's choice goes to every selected item; ".<no image>" changes nothing.
        view.GridWidget().FocusRow(0, CGridWidget::ESelect::Only);
        // Toggle adds the second row to the selection, so that the command has two items to work
        // on.
        view.GridWidget().FocusRow(1, CGridWidget::ESelect::Toggle);
        // The items are noted now, so that the lambda below reads the same ones later, whatever
        // happens to the selection.
        const std::vector<int> picked = view.Grid().SelectedItems();
        const auto pictures = [&] {
            std::vector<std::string> names;
            for (int item : picked)
                names.emplace_back(frame.Document()->Items()[static_cast<std::size_t>(item)]->Text(kFieldPicture));
            return names;
        };
        const std::vector<std::string> before = pictures();
        std::string chosen;
        // Row 1 is the first real picture, after the row for no image. Its name is read before OK
        // closes the dialog.
        WhenDialogOpens([&chosen](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("PictureList"));
            list->setCurrentRow(1);
            chosen = list->currentItem()->text().toStdString();
            PressOkToClose(dialog);
        });
        QVERIFY(frame.ExecuteCommand(CommandId::AddPicture));
        for (int item : view.Grid().SelectedItems())
            QCOMPARE(std::string(frame.Document()->Items()[static_cast<std::size_t>(item)]->Text(kFieldPicture)), chosen);
        // The second run chooses the row for no image; both items must keep the picture they have
        // just been given.
        WhenDialogOpens([](QDialog* dialog) {
            dialog->findChild<QListWidget*>(QStringLiteral("PictureList"))->setCurrentRow(0);
            PressOkToClose(dialog);
        });
        QVERIFY(frame.ExecuteCommand(CommandId::AddPicture));
        for (int item : view.Grid().SelectedItems())
            QCOMPARE(std::string(frame.Document()->Items()[static_cast<std::size_t>(item)]->Text(kFieldPicture)), chosen);
        // Undo on the command bar takes the chosen picture back from both items; Redo sets it again.
        auto* undo = frame.findChild<QToolButton*>(QStringLiteral("ribbon57643"));
        auto* redo = frame.findChild<QToolButton*>(QStringLiteral("ribbon57644"));
        QVERIFY(undo && redo && undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Add Picture"));
        QTest::mouseClick(undo, Qt::LeftButton);
        // One click restores both items: they share a single undo step, and the run that changed
        // nothing added none.
        QCOMPARE(pictures(), before);
        // Undoing the one change brings the document back to its saved state, so the modified flag
        // goes too.
        QVERIFY(!frame.Document()->IsModified());
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(pictures(), std::vector<std::string>(before.size(), chosen));
        frame.Document()->SetModifiedFlag(false);

        // A group row empties the pane.
        view.Grid().SetGroupOrder({kFieldType});
        // The new grouping reaches the rows only when they are built again. Row 0 is then a group
        // heading, with no item and so no picture behind it.
        view.Repopulate();
        view.GridWidget().FocusRow(0, CGridWidget::ESelect::Only);
        QVERIFY(!pane->HasPicture());
        QCOMPARE(frame.PreviewPane()->windowTitle(), QStringLiteral("Preview"));
    }
};

QTEST_MAIN(CPicturesViewTest)
#include "PicturesViewTest.moc"
