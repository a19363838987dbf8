#pragma once

#include <QSize>

class QDialog;
class QDialogButtonBox;
class QWidget;

// A sheet's layout: its content above OK and Cancel, at the given size (never larger than the
// screen's free area). Cancel rejects; OK is the caller's to connect (some sheets check before
// they close).
QDialogButtonBox* LayOutSheet(QDialog& dialog, QWidget* content, QSize size);

// A page of a sheet inside a scroll area without a frame: a page taller than the screen scrolls
// instead of pushing the sheet's buttons out of sight.
QWidget* ScrollingPage(QWidget* page);
