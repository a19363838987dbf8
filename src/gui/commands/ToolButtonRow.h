#pragma once

#include <functional>
#include <vector>

class QHBoxLayout;
class QWidget;

// One icon button of the row under a list or table: its object name, theme icon, the field of
// the tooltip string that describes it, and what a click does.
struct SToolButton {
    const char* name;
    const char* icon;
    int tip;
    std::function<void()> action;
};

// The buttons in a row that ends in a stretch, owned by `owner`; `tipString` is the string
// table entry whose fields are the tooltips.
QHBoxLayout* ToolButtonRow(QWidget* owner, int tipString, const std::vector<SToolButton>& entries,
                           bool enabled = true);
