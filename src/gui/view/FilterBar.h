#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The bar above the grid: the filter text, the count of results and the " X" button that hides
// the bar (and so clears the filter).
class CFilterBar : public QWidget {
    Q_OBJECT

public:
    explicit CFilterBar(QWidget* parent);

    QLineEdit* Text() const { return m_text; }
    QLabel* Result() const { return m_result; }
    QPushButton* CloseButton() const { return m_close; }
    // The result label for a filter text and the count of item rows it shows: empty for no text,
    // "%d results found", or "no results found" in red.
    void ShowResult(const QString& text, int count);

signals:
    void FilterChanged(QString text);
    void CloseRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    QLineEdit* m_text;
    QLabel* m_result;
    QPushButton* m_close;
};
