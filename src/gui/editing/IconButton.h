#pragma once

#include <QIcon>
#include <QToolButton>
#include <vector>

class CIconPopup;

// The icon button (`CIconButton`): shows the selected item icon; a click opens the popup grid of
// icons under it. The parent reads the selection when the popup closes.
class CIconButton : public QToolButton {
    Q_OBJECT

public:
    struct SEntry {
        QIcon icon;
        QString label;  // the cell's tooltip
    };

    explicit CIconButton(QWidget* parent);

    void SetEntries(std::vector<SEntry> entries);
    const std::vector<SEntry>& Entries() const { return m_entries; }
    // 16, 32 or 48 (others give 16); columns of the grid (0 or fewer give 3).
    void SetIconSize(int size);
    void SetColumns(int columns);
    int CellSize() const { return m_size; }
    int Columns() const { return m_columns; }
    int Selected() const { return m_selected; }
    void SetSelected(int index);
    // Opens the popup under the button; the popup itself for tests.
    CIconPopup* OpenPopup();

signals:
    void PopupOpened();
    void HighlightChanged(int index);  // keyboard moves; the button shows the highlighted icon
    void PopupClosed();
    void Confirmed(int index);
    void Cancelled();

private:
    friend class CIconPopup;
    void ShowEntry(int index);

    std::vector<SEntry> m_entries;
    int m_size = 16;
    int m_columns = 3;
    int m_selected = -1;
};

// The borderless grid of icons: cells of the icon size from a 10-pixel margin, the cell under the
// mouse raised, the selected one sunken on the highlight colour, arrow keys to move, Enter to
// confirm, Escape to cancel; a release confirms the cell under the mouse, or the previous choice
// outside every cell.
class CIconPopup : public QWidget {
    Q_OBJECT

public:
    explicit CIconPopup(CIconButton& button);
    int Highlighted() const { return m_current; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Finish(bool confirmed);

    CIconButton& m_button;
    int m_current;
    int m_hot = -1;
    bool m_finished = false;
};
