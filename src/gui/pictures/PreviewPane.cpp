#include "pictures/PreviewPane.h"

#include <QLabel>
#include <QPainter>

#include "pictures/PictureLoader.h"

CPreviewPane::CPreviewPane(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
    setObjectName(QStringLiteral("PreviewPane"));
    m_label->setObjectName(QStringLiteral("PictureFileLabel"));
    setMinimumSize(150, 300);
}

void CPreviewPane::Refresh(const QString& fileName, const QString& path, bool valid) {
    m_image = QImage();
    m_label->setText(fileName);
    if (!path.isEmpty() && (isVisible() || valid))
        m_image = LoadPicture(path);
    repaint();
}

void CPreviewPane::resizeEvent(QResizeEvent*) {
    m_label->setGeometry(0, 0, std::max(0, width() - 15), 15);
    update();
}

void CPreviewPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPictureFrame(painter, rect(), m_image, EEmptyFrame::White);
}
