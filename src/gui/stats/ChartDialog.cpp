/*
 * Shows the statistics of a document as a pie chart, with controls to shape it and a button to
 * save it as a picture. The dialog holds the chart data and its CPieChartWnd draws from the same
 * object by reference, so a control changes the chart and then asks the window to repaint.
 * ShowStatistic is the centre: it counts a statistic if that is still to be done, rebuilds the
 * slices and refills the target lists. After a change of slices or size the window must run
 * Relayout, because the legend's scroll bar depends on both.
 */
#include "stats/ChartDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QImageWriter>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "PieChartPainter.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "commands/CommandActions.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

// The chart is kept by reference and must outlive the widget. Clicks and legend scrolling here
// change the caller's chart directly.
CPieChartWnd::CPieChartWnd(CPieChart& chart, QWidget* parent)
    : QWidget(parent), m_chart(chart), m_legendBar(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("PieChart"));
    setMinimumSize(420, 300);
    m_legendBar->setObjectName(QStringLiteral("LegendScrollBar"));
    m_legendBar->hide();
    // The bar counts pixels while the chart wants a row number, so the value is divided by the
    // height of a row with its gap and cut down. With rows of 16 and a gap of 4, a value of 50
    // gives row 2.
    connect(m_legendBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_chart.firstLegendRow = static_cast<int>(value / (m_chart.legendRowHeight + m_chart.legendGap));
        update();
    });
}

// Fits the scroll bar to the legend for the present size and slices, then repaints.
void CPieChartWnd::Relayout() {
    const CPieChart::SLayout layout = m_chart.Layout(width(), height());
    m_legendBar->setVisible(layout.scrollBar);
    m_legendBar->setGeometry(width() - 20, static_cast<int>(layout.legend.y), 20, static_cast<int>(layout.legend.h));
    m_legendBar->setPageStep(static_cast<int>(layout.legend.h));
    m_legendBar->setSingleStep(static_cast<int>(m_chart.legendRowHeight + m_chart.legendGap));
    // The range is the part of the legend that does not fit: 300 pixels of rows in a space of 200
    // give 0 to 100. Shrinking the range can pull the value down, which moves the first row
    // through the slot above.
    m_legendBar->setRange(0, std::max(0, static_cast<int>(layout.legendHeight - layout.legend.h)));
    // When the whole legend fits, it starts at its first row, whatever the bar's last position
    // was.
    if (!layout.scrollBar)
        m_chart.firstLegendRow = 0;
    update();
}

void CPieChartWnd::paintEvent(QPaintEvent*) {
    // One off-screen picture copied at once: dragging a slider does not flicker.
    QPainter painter(this);
    painter.drawImage(0, 0, RenderPieChart(m_chart, size()));
}

void CPieChartWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The legend's place and visible height follow from the widget's size, so a repaint alone
    // would leave the bar where it was.
    Relayout();
}

void CPieChartWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The size goes along because the chart works out its geometry from it; it must be the
        // size used for painting, or the click would meet another slice than the one seen.
        m_chart.SelectAt(event->position().x(), event->position().y(), width(), height());
        update();
    }
}

namespace {

// The system's button-face colour, as the chart's surround.
unsigned ButtonFace(const QPalette& palette) {
    // Red goes in the lowest byte, then green, then blue, unlike Qt's own QRgb order. Red 240,
    // green 200 and blue 16 give 0x10C8F0.
    const QColor colour = palette.color(QPalette::Button);
    return static_cast<unsigned>(colour.red()) | static_cast<unsigned>(colour.green()) << 8 |
           static_cast<unsigned>(colour.blue()) << 16;
}

// A file chooser's filter ("JPEG Files (*.jpeg)|*.jpeg |GIF Files (*.gif)|*.gif ||") with only
// the kinds a picture can be written as here: Qt writes no GIF.
std::string WritableImageFilter(const std::string& filter) {
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    std::string kept;
    // Fields count from 1 and come in pairs, the description at the odd number and its pattern
    // after it. The closing "||" yields a blank description, which ends the loop.
    for (int field = 1;; field += 2) {
        const std::string description = GetField(filter, field);
        const std::string pattern = GetField(filter, field + 1);
        if (TrimBlanks(description).empty())
            break;
        // The extension is what follows the last dot, without blanks and in lower case to match
        // Qt's format names: "*.jpeg " becomes "jpeg". A pattern without a dot is compared whole.
        const std::size_t dot = pattern.rfind('.');
        const std::string extension = ToLowerAscii(TrimBlanks(dot == std::string::npos ? pattern : pattern.substr(dot + 1)));
        if (writable.contains(QByteArray::fromStdString(extension)))
            kept += description + "|" + pattern + "|";
    }
    // The extra bar restores the closing "||". Without GIF support, the example above ends as
    // "JPEG Files (*.jpeg)|*.jpeg ||".
    return kept + "|";
}

}  // namespace

CChartDlg::CChartDlg(const CReportGrid& grid, const CDateTime& today, CUiPort& ui, QWidget* parent)
    : QDialog(parent), m_grid(grid), m_today(today), m_ui(ui), m_choice(new QComboBox(this)),
      m_maximumEdit(new QLineEdit(QStringLiteral("0"), this)), m_gradientTarget(new QComboBox(this)),
      m_separateTarget(new QComboBox(this)), m_transparencyTarget(new QComboBox(this)),
      m_gradient(new QSlider(Qt::Horizontal, this)), m_separate(new QSlider(Qt::Horizontal, this)),
      m_transparency(new QSlider(Qt::Horizontal, this)), m_window(new CPieChartWnd(m_chart, this)),
      m_controls(new QWidget(this)), m_done(nullptr) {
    setObjectName(QStringLiteral("ChartDialog"));
    {
        // The block ends the wait cursor as soon as the counting is done, before the controls are
        // built.
        CWaitCursor wait(m_ui);
        // A statistic is asked for by the bit of its index, so 1u << 1 is the one at index 1. The
        // others wait until ShowStatistic needs them, which keeps the opening short.
        m_stats = ComputeStatistics(grid, today, kStatisticsSummary | 1u << 1);  // the types are shown first
    }
    setWindowTitle(tr("Document Statistics"));
    m_chart.surroundColour = ButtonFace(palette());
    // Must agree with the incline slider's starting value below, which is set before its signal is
    // connected and so does not reach the chart.
    m_chart.SetIncline(15);

    m_choice->setObjectName(QStringLiteral("StatisticChoice"));
    // Items are added in the order of the titles, so the position in the box serves as the index
    // of the statistic.
    for (const std::string& title : m_stats.titles) m_choice->addItem(Q(title));
    m_maximumEdit->setObjectName(QStringLiteral("MaxItems"));
    // Digits only, an empty box allowed (it reads 5 when left).
    m_maximumEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), m_maximumEdit));
    auto* start = new QSlider(Qt::Horizontal, this);
    start->setObjectName(QStringLiteral("StartAngle"));
    start->setRange(0, 360);
    auto* incline = new QSlider(Qt::Horizontal, this);
    incline->setObjectName(QStringLiteral("InclineAngle"));
    incline->setRange(0, 89);
    incline->setValue(15);
    m_gradient->setObjectName(QStringLiteral("Gradient"));
    m_gradient->setRange(0, 255);
    m_separate->setObjectName(QStringLiteral("Separate"));
    m_separate->setRange(0, 100);
    m_transparency->setObjectName(QStringLiteral("Transparency"));
    m_transparency->setRange(0, 100);
    // This starting value takes effect when ShowStatistic applies the slider to the new slices.
    m_transparency->setValue(50);
    m_gradientTarget->setObjectName(QStringLiteral("GradientTarget"));
    m_separateTarget->setObjectName(QStringLiteral("SeparateTarget"));
    m_transparencyTarget->setObjectName(QStringLiteral("TransparencyTarget"));
    auto* save = new QToolButton(this);
    save->setObjectName(QStringLiteral("SaveChart"));
    save->setIcon(CommandIcon("document-save-as"));
    save->setToolTip(LoadQString(664));

    auto* controls = new QFormLayout;
    controls->addRow(tr("Statistic:"), m_choice);
    controls->addRow(tr("# Max of items (0 = All):"), m_maximumEdit);
    controls->addRow(tr("Starting angle"), start);
    controls->addRow(tr("Incline angle"), incline);
    controls->addRow(tr("Adjust gradient"), m_gradientTarget);
    controls->addRow(QString(), m_gradient);
    controls->addRow(tr("Separate index"), m_separateTarget);
    controls->addRow(QString(), m_separate);
    controls->addRow(tr("3d Transparency"), m_transparencyTarget);
    controls->addRow(QString(), m_transparency);
    controls->addRow(QString(), save);
    // These figures are read once from the summary and stay the same whichever statistic is
    // charted. asprintf writes the total with two decimals and a point, regardless of the locale.
    const std::pair<QString, QString> figures[] = {
        {tr("Number of items (Document):"), QString::number(m_stats.documentItems)},
        {tr("Number of items (Selection):"), QString::number(m_stats.countedItems)},
        {tr("Total Value (Selection):"), QString::asprintf("%.02f", static_cast<double>(m_stats.totalValue))},
        {tr("Quantity of items (Selection):"), QString::number(m_stats.quantity)},
        {tr("Reserved items (Selection):"), QString::number(m_stats.reserved)},
        {tr("Lent items (Selection):"), QString::number(m_stats.lent)},
        {tr("Late items (Selection):"), QString::asprintf("%d", m_stats.late)}};
    for (const auto& [label, value] : figures) controls->addRow(label, new QLabel(value, this));
    // Plain buttons, none of them default: Return in the maximum box applies it and does not
    // close the dialog.
    auto* buttons = new QHBoxLayout;
    auto* done = new QPushButton(tr("Done"), m_controls);
    m_done = done;
    done->setObjectName(QStringLiteral("Done"));
    auto* cancel = new QPushButton(tr("Cancel"), m_controls);
    for (QPushButton* button : {done, cancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The controls in a column on the left; the chart is placed beside them by PlaceChart.
    auto* left = new QVBoxLayout(m_controls);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(controls);
    left->addStretch(1);
    left->addLayout(buttons);
    // The controls were created with the dialog as parent. Those still directly under it move into
    // the column, so that its layout places them in their own parent's coordinates; the chart and
    // separate windows stay where they are.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_controls && child != m_window && !child->isWindow())
            child->setParent(m_controls);
    // Done after m_done is set, because the resize event leads to PlaceChart, which reads that
    // button's position.
    resize(1100, 640);

    // The signals are connected after the boxes and sliders have their first values, so filling
    // them runs no handler on a half-built dialog.
    connect(m_choice, &QComboBox::currentIndexChanged, this, &CChartDlg::ShowStatistic);
    // Fires on Return or when the box loses the focus. The normalised number is written back so
    // that the user sees what is in force. With no statistic chosen, it is kept for the next one
    // shown.
    connect(m_maximumEdit, &QLineEdit::editingFinished, this, [this] {
        m_maximum = NormalizeChartMaximum(m_maximumEdit->text().toStdString());
        m_maximumEdit->setText(QString::number(m_maximum));
        if (m_choice->currentIndex() >= 0)
            ShowStatistic(m_choice->currentIndex());
    });
    // The angles change neither the slices nor the legend, so a repaint is enough and Relayout is
    // not needed.
    connect(start, &QSlider::valueChanged, this, [this](int value) {
        m_chart.SetStartAngle(value);
        m_window->update();
    });
    connect(incline, &QSlider::valueChanged, this, [this](int value) {
        m_chart.SetIncline(value);
        m_window->update();
    });
    connect(m_gradient, &QSlider::valueChanged, this, &CChartDlg::ApplyGradient);
    connect(m_separate, &QSlider::valueChanged, this, &CChartDlg::ApplySeparation);
    connect(m_transparency, &QSlider::valueChanged, this, &CChartDlg::ApplyTransparency);
    connect(m_gradientTarget, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The slider shows what the target has: the background's light amount, a slice's gradient.
        QSignalBlocker block(m_gradient);
        // Index 0 is the background, 1 stands for the slices together and shows 0, as they may
        // differ, and from 2 on it is one slice found by its label. With the signal blocked,
        // moving the slider to a slice's 80 does not write a value back through ApplyGradient.
        if (index == 0)
            m_gradient->setValue(m_chart.backgroundLight);
        else if (index == 1)
            m_gradient->setValue(0);
        else if (const SPieSlice* slice = m_chart.Find(m_gradientTarget->currentText().toStdString()))
            m_gradient->setValue(slice->lightAmount);
    });
    connect(save, &QToolButton::clicked, this, &CChartDlg::SaveChart);
    // With no types to show, the box is set to no choice and the chart stays empty until the user
    // picks a statistic. ShowStatistic ignores the resulting index of -1.
    if (!m_stats.lists[1].empty())
        ShowStatistic(1);  // the types first
    else
        m_choice->setCurrentIndex(-1);
}

// Runs from the box, from the constructor and again after a new maximum. An index outside the
// known statistics is ignored.
void CChartDlg::ShowStatistic(int index) {
    if (index < 0 || index >= SStatistics::kCount)
        return;
    {
        // A caller may pass an index the box does not show yet. Without the block, setting it
        // would call this method a second time from within.
        QSignalBlocker block(m_choice);
        m_choice->setCurrentIndex(index);
    }
    // The bit of the index tells whether its list is filled; for index 3 the mask is 8. The wait
    // cursor lasts just for the counting.
    if (!(m_stats.counted & (1u << index))) {
        CWaitCursor wait(m_ui);
        CountStatistic(m_stats, m_grid, m_today, index);
    }
    m_chart.title = m_stats.titles[static_cast<std::size_t>(index)];
    // The old slices go together with their gradient, separation and transparency, so adjustments
    // to single slices do not survive a change of statistic or maximum.
    m_chart.RemoveAll();
    const std::vector<SStatEntry> entries = ChartEntries(m_stats.lists[static_cast<std::size_t>(index)], m_maximum);
    // The gradient list has one entry more, the background, in front. Its slices therefore begin
    // at index 2 and those of the other two lists at 1, which the Apply methods rely on.
    for (QComboBox* target : {m_gradientTarget, m_separateTarget, m_transparencyTarget}) {
        QSignalBlocker block(target);
        target->clear();
        if (target == m_gradientTarget)
            target->addItem(LoadQString(661));
        target->addItem(LoadQString(662));
        // The label is more than a display text: the Apply methods look the slice up by it, so it
        // must be the same one that AddSlice gets below.
        for (const SStatEntry& entry : entries) target->addItem(Q(entry.label));
        target->setCurrentIndex(0);
    }
    int colour = 0;
    // Colours go by position, starting at 0, and not by label: the same label can change colour
    // when its place in the list changes.
    for (const SStatEntry& entry : entries) m_chart.AddSlice(entry.label, SliceColour(colour++), entry.count);
    {
        // The new slices start unseparated, so the slider returns to 0 to match, without calling
        // ApplySeparation.
        QSignalBlocker block(m_separate);
        m_separate->setValue(0);
    }
    // Unlike the separation, the transparency carries over: the slider stays put and its value is
    // given to the new slices.
    m_chart.SetTransparencyAll(m_transparency->value());
    // A different number of slices changes the legend's length, so the scroll bar is fitted again;
    // this also repaints.
    m_window->Relayout();
}

void CChartDlg::ApplyGradient(int value) {
    // The indices are those ShowStatistic fills in: background, then the slices together, then
    // single slices. A label that finds no slice leaves the chart as it is.
    const int target = m_gradientTarget->currentIndex();
    if (target == 0)
        m_chart.backgroundLight = value;
    else if (target == 1)
        m_chart.SetGradientAll(value);
    else if (SPieSlice* slice = m_chart.Find(m_gradientTarget->currentText().toStdString()))
        slice->lightAmount = value;
    m_window->update();
}

void CChartDlg::ApplySeparation(int value) {
    // Zero is the entry for the slices together, and -1, no choice, is treated the same way.
    if (m_separateTarget->currentIndex() <= 0)
        m_chart.SetSeparationAll(value);
    else if (SPieSlice* slice = m_chart.Find(m_separateTarget->currentText().toStdString()))
        slice->separationPercent = value;
    m_window->update();
}

void CChartDlg::ApplyTransparency(int value) {
    // A slice stores an alpha and not the percentage of the slider, so a single slice needs the
    // conversion by AlphaOf; SetTransparencyAll takes the percentage itself.
    if (m_transparencyTarget->currentIndex() <= 0)
        m_chart.SetTransparencyAll(value);
    else if (SPieSlice* slice = m_chart.Find(m_transparencyTarget->currentText().toStdString()))
        slice->alpha = CPieChart::AlphaOf(value);
    m_window->update();
}

void CChartDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The dialog has no layout of its own, so the column and the chart are placed by hand at each
    // resize.
    PlaceChart();
}

void CChartDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {  // the desktop's colours changed
        // The chart holds a copy of the colour, so a repaint alone would still show the old one.
        m_chart.surroundColour = ButtonFace(palette());
        m_window->update();
    }
}

void CChartDlg::PlaceChart() {
    const QSize controls = m_controls->minimumSizeHint();
    // At a dialog height of 640 the column is 622 high and, starting at 10, ends at 632.
    m_controls->setGeometry(10, 10, controls.width(), height() - 18);  // Done 8 pixels above the bottom
    // The chart starts 20 pixels past the column's width but at 240 or more. With a column of 300
    // in a dialog of 1100 by 640 it starts at 320 and measures 770 by 580. The lower bound of 0
    // keeps a very small dialog from giving a negative size.
    const int left = std::max(240, controls.width() + 20);
    m_window->setGeometry(left, 10, std::max(0, width() - left - 10), std::max(0, height() - 60));
    // The border cannot be dragged above the Done button's bottom (the controls' column at its
    // least) plus 8 pixels, nor nearer than 700 pixels to the button's right edge.
    setMinimumSize(m_controls->x() + m_done->x() + m_done->width() + 700, m_controls->y() + controls.height() + 8);
}

void CChartDlg::SaveChart() {
    // Without a path the user has cancelled. The name offered is a PNG, and the kinds listed are
    // those Qt can write on this machine.
    const std::optional<std::string> path =
        m_ui.ChooseFileToSave(LoadString(664), WritableImageFilter(LoadString(665)), "png", "chart.png");
    if (!path || ExportWouldOverwriteInput(*path, m_grid.Document(), m_ui))
        return;
    std::string error;
    // The window's size is passed so that the picture is laid out as on the screen. A failure is
    // told with the path and the reason, and the dialog stays open for another try.
    if (!SavePieChart(m_chart, m_window->size(), *path, error))
        m_ui.Message(60045, {*path, error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
}
