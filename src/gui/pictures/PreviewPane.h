#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// The picture of the focused item in the "Preview" dock (`CPreviewPaneDlg`): the file name in a
// label at the top and the picture fitted into the pane on white.
class CPreviewPane : public QWidget {
    Q_OBJECT

public:
    explicit CPreviewPane(QWidget* parent);

    // Drops the picture and, when the path is set and the pane shows or the item is valid,
    // loads it again; the pane is redrawn at once.
    void Refresh(const QString& fileName, const QString& path, bool valid);
    bool HasPicture() const { return !m_image.isNull(); }
    const QImage& Picture() const { return m_image; }
    QLabel* FileLabel() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label;
    QImage m_image;
};
