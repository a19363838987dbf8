#pragma once

#include <QSize>

class QDialog;
class QDialogButtonBox;
class QWidget;

// A sheet's layout: its content above OK and Cancel, at the given size. Cancel rejects; OK is
// the caller's to connect (some sheets check before they close).
QDialogButtonBox* LayOutSheet(QDialog& dialog, QWidget* content, QSize size);
