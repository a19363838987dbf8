/*
 * Passes typed text and the close click on as signals and shows the count that its user hands back
 * through ShowResult. It neither filters nor hides itself. The children are placed by hand, so
 * LayOut has to run after a resize and after each change of the result label.
 */
#include "view/FilterBar.h"

#include <QLabel>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "base/UiPort.h"

namespace {

constexpr int kHeight = 32;

}  // namespace

CFilterBar::CFilterBar(QWidget* parent)
    : QWidget(parent), m_text(new QLineEdit(this)), m_result(new QLabel(this)), m_close(new QPushButton(QStringLiteral(" X"), this)) {
    setObjectName(QStringLiteral("FilterBar"));
    // Without this the white Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedHeight(kHeight);
    m_text->setObjectName(QStringLiteral("FilterText"));
    m_text->setClearButtonEnabled(true);
    m_text->setPlaceholderText(tr("Filter"));
    m_result->setObjectName(QStringLiteral("FilterResult"));
    m_close->setObjectName(QStringLiteral("FilterClose"));
    m_close->setToolTip(tr("Hide the filter bar and show every item"));
    m_close->setFlat(true);
    connect(m_text, &QLineEdit::textChanged, this, &CFilterBar::FilterChanged);
    connect(m_close, &QPushButton::clicked, this, &CFilterBar::CloseRequested);
}

void CFilterBar::ShowResult(const QString& text, int count) {
    if (text.isEmpty()) {
        m_result->clear();
        LayOut();
        return;
    }
    m_result->setText(count == 0 ? LoadQString(466)
                                 : QString::fromStdString(FormatText(LoadString(465), {std::to_string(count)})));
    // The empty style matters: it takes the red away once a filter finds something again.
    m_result->setStyleSheet(count == 0 ? QStringLiteral("color: #ff0000;") : QString());
    LayOut();
}

void CFilterBar::resizeEvent(QResizeEvent*) {
    LayOut();
}

void CFilterBar::LayOut() {
    // The text box takes the width but 160 pixels; the count sits 130 pixels from the right
    // edge, the " X" button at the edge. A count wider than its 105 pixels takes what it needs
    // from the text box, so it is never cut.
    const int w = width();
    const int labelWidth = std::max(105, m_result->sizeHint().width());
    // At a width of 600 a label of 105 starts at 470 and the text box is 440 wide. A label of 150
    // starts at 425 and the box shrinks to 415.
    const int labelLeft = labelWidth <= 105 ? w - 130 : w - 25 - labelWidth;
    if (w > 350) {
        m_text->setGeometry(5, 5, std::min(w - 160, labelLeft - 10), 22);
        m_result->setGeometry(labelLeft, 5, labelWidth, 20);
    } else {
        // The lower limits keep a narrow bar usable: at 150 the box stays 40 wide and the label
        // starts at 50.
        m_text->setGeometry(5, 5, std::max(40, std::min(w - 140, labelLeft - 10)), 22);
        m_result->setGeometry(std::max(50, labelLeft), 5, labelWidth, 20);
    }
    m_close->setGeometry(w - 24, 5, 22, 22);
}
