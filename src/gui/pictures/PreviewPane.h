#pragma once

#include <QDateTime>
#include <QImage>
#include <QWidget>
#include <deque>

class QLabel;

// The picture of the focused item in the "Preview" dock (`CPreviewPaneDlg`): the file name in a
// label at the top and the picture fitted into the pane on white.
class CPreviewPane : public QWidget {
    Q_OBJECT

public:
    explicit CPreviewPane(QWidget* parent);

    // Drops the picture and, when the path is set and the pane shows or the item is valid,
    // loads it again; the pane is redrawn at once. The last few pictures stay decoded (while
    // their files are unchanged), so moving between items does not decode a large one again.
    void Refresh(const QString& fileName, const QString& path, bool valid);
    // How many pictures were decoded so far.
    int DecodeCount() const { return m_decodes; }
    bool HasPicture() const { return !m_image.isNull(); }
    const QImage& Picture() const { return m_image; }
    QLabel* FileLabel() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage Decoded(const QString& path);

    struct SDecoded {
        QString path;
        QDateTime modified;
        qint64 size = 0;
        QImage image;
    };
    QLabel* m_label;
    QImage m_image;
    std::deque<SDecoded> m_decoded;  // most recent first
    int m_decodes = 0;
};
