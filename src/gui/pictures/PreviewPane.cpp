/*
 * Shows one picture and keeps recently decoded ones in a list ordered by last use. A refresh takes
 * the image from that list or decodes the file, then repaints; painting itself never loads
 * anything.
 */
#include "pictures/PreviewPane.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

#include "pictures/PictureLoader.h"

CPreviewPane::CPreviewPane(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
    setObjectName(QStringLiteral("PreviewPane"));
    m_label->setObjectName(QStringLiteral("PictureFileLabel"));
    setMinimumSize(150, 300);
}

namespace {

constexpr qsizetype kDecodedBytes = 96 << 20;  // pixels kept besides the one on show

}  // namespace

void CPreviewPane::Refresh(const QString& fileName, const QString& path, bool valid) {
    m_image = QImage();
    m_label->setText(fileName);
    if (!path.isEmpty() && (isVisible() || valid))
        m_image = Decoded(path);
    repaint();
}

QImage CPreviewPane::Decoded(const QString& path) {
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    for (auto it = m_decoded.begin(); it != m_decoded.end(); ++it) {
        // A file changed on disk under the same path differs in time or size, so it misses here
        // and is decoded again.
        if (it->path == path && it->modified == modified && it->size == size) {
            // Moved out before the erase, which makes the iterator invalid.
            SDecoded hit = std::move(*it);
            m_decoded.erase(it);
            m_decoded.push_front(std::move(hit));
            return m_decoded.front().image;
        }
    }
    ++m_decodes;
    // A file that can't be read is kept too, as a null image, so it isn't tried again until it
    // changes.
    m_decoded.push_front({path, modified, size, LoadPicture(path)});
    qsizetype bytes = 0;
    for (auto it = m_decoded.begin(); it != m_decoded.end(); ++it) {
        bytes += it->image.sizeInBytes();
        // The newest is kept whatever its size. With three images of 48 MiB the sum reaches 96,
        // which still fits, then 144, so the third and all older ones go.
        if (it != m_decoded.begin() && bytes > kDecodedBytes) {
            m_decoded.erase(it, m_decoded.end());
            break;
        }
    }
    return m_decoded.front().image;
}

void CPreviewPane::resizeEvent(QResizeEvent*) {
    m_label->setGeometry(0, 0, std::max(0, width() - 15), 15);
    update();
}

void CPreviewPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPictureFrame(painter, rect(), m_image, EEmptyFrame::White);
}
