#include "view/ReportSampleView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "catalog/InvenarioDoc.h"

CReportSampleView::CReportSampleView(CInvenarioDoc& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_summary(new QLabel(this)) {
    setObjectName(QStringLiteral("ReportSampleView"));
    m_summary->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    Refresh();
}

void CReportSampleView::Refresh() {
    m_summary->setText(tr("%1\n%n item(s)", nullptr, static_cast<int>(m_document.Items().size()))
                           .arg(QString::fromStdString(m_document.Properties().title)));
}
