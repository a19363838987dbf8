#pragma once

#include <QDialog>
#include <QWidget>

#include "stats/PieChart.h"
#include "stats/Statistics.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSlider;
class CUiPort;

// The pie chart window: draws a CPieChart, selects the slice clicked, scrolls the legend.
class CPieChartWnd : public QWidget {
    Q_OBJECT

public:
    CPieChartWnd(CPieChart& chart, QWidget* parent);
    // After the slices or the size changed: the legend's scroll bar shown when needed.
    void Relayout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CPieChart& m_chart;
    QScrollBar* m_legendBar;
};

// "Document Statistics": the statistic choice, the maximum of slices, the angle, gradient,
// separation and transparency controls, the summary figures and the chart, which can be saved
// as a picture.
class CChartDlg : public QDialog {
    Q_OBJECT

public:
    // Counts the summary and the first statistic shown at once, each other one when it is chosen.
    CChartDlg(const CReportGrid& grid, const CDateTime& today, CUiPort& ui, QWidget* parent);
    CPieChart& Chart() { return m_chart; }
    CPieChartWnd* ChartWindow() const { return m_window; }
    // Shows statistic `index` with the current maximum.
    void ShowStatistic(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SaveChart();
    // The chart beside the controls: at (240, 10), 10 pixels from the right and 50 from the
    // bottom, further right when the controls need more room (a longer language).
    void PlaceChart();
    void ApplyGradient(int value);
    void ApplySeparation(int value);
    void ApplyTransparency(int value);

    const CReportGrid& m_grid;
    CDateTime m_today;
    CUiPort& m_ui;
    SStatistics m_stats;
    CPieChart m_chart;
    int m_maximum = 0;
    QComboBox* m_choice;
    QLineEdit* m_maximumEdit;
    QComboBox* m_gradientTarget;
    QComboBox* m_separateTarget;
    QComboBox* m_transparencyTarget;
    QSlider* m_gradient;
    QSlider* m_separate;
    QSlider* m_transparency;
    CPieChartWnd* m_window;
    QWidget* m_controls;
    QWidget* m_done;
};
