// The main frame's lending notifications: the late-return notice and the lending report.
#include <QDate>
#include <QLocale>

#include "settings/AppSettings.h"
#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "base/UiPort.h"
#include "commands/CommandIds.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "lending/NotificationPopup.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace C = CommandId;

// The three notices all end here, so their links share one connection to the lending log command.
// The earlier popup is closed before m_popup is pointed at the new one.
void CMainFrame::ShowPopup(CNotificationPopup* popup) {
    if (m_popup)
        m_popup->close();  // one notification at a time
    m_popup = popup;
    connect(popup, &CNotificationPopup::LinkClicked, this, [this] { ExecuteCommand(C::OpenLendLog); });
    popup->Popup();
}

// Trouble with the lending log is checked first, before the early return, so it does not depend on
// whether a late return is due to be shown.
void CMainFrame::ShowLateReturnNotice() {
    TellLendLogFailure(m_app.LendLogHealth(), m_app.Settings().EventLogFile, Ui());
    // Without a text there is nothing to show: no popup is built, and one already on screen stays.
    const std::optional<std::string> message =
        TakeLateReturnNotice(m_app.PendingLateReturns(), m_app.Settings().LendWarnLate != 0);
    if (!message)
        return;
    using P = CNotificationPopup;
    auto* popup = new P(QSize(329, 74), this);
    popup->setObjectName(QStringLiteral("LateReturnNotice"));
    popup->AddText(P::Edges(46, 11, 270, 36), LoadQString(337), {}, true);
    popup->AddText(P::Edges(46, 24, 300, 62), QString::fromStdString(*message), ToQColor(m_app.Settings().colorElmtLate),
                   false, true)
        ->setObjectName(QStringLiteral("PopupMessage"));
    popup->AddLink(P::Edges(46, 52, 270, 77), LoadQString(342));
    ShowPopup(popup);
}

void CMainFrame::ShowRemindersNotice(const std::vector<std::string>& reminded) {
    if (reminded.empty())
        return;
    constexpr std::size_t kShown = 4;  // the popup's room; the log has them all
    QStringList lines;
    // Six reminders give four lines and a fifth with the ellipsis, while the heading still counts
    // six. Exactly four give four lines and no ellipsis.
    for (std::size_t i = 0; i < reminded.size() && i < kShown; ++i) lines << QString::fromStdString(reminded[i]);
    if (reminded.size() > kShown)
        lines << QStringLiteral("\u2026");
    using P = CNotificationPopup;
    auto* popup = new P(QSize(329, 120), this);
    popup->setObjectName(QStringLiteral("RemindersNotice"));
    popup->AddText(P::Edges(46, 11, 300, 36), QString::fromStdString(FormatText(LoadString(60068), {std::to_string(reminded.size())})),
                   {}, true)
        ->setObjectName(QStringLiteral("RemindersCount"));
    popup->AddText(P::Edges(46, 27, 310, 98), lines.join(QLatin1Char('\n')), {}, false, true)
        ->setObjectName(QStringLiteral("RemindersList"));
    popup->AddLink(P::Edges(46, 98, 270, 118), LoadQString(342));
    ShowPopup(popup);
}

// Recomputes the lend states of every open document, adding them all into one set of counters, and
// then reports the totals. The counters are returned whether or not a popup appears, and the
// states are refreshed in either case.
SLendCounters CMainFrame::ShowLendingReport(bool refresh, bool always) {
    SLendCounters counters;
    // Read once, so that all documents are judged against the same day, which is also the day the
    // popup names.
    const CDateTime today = m_app.Platform().Today();
    for (CChildFrame* child : m_children) {
        RefreshLendStates(child->Document(), today, counters);
        child->View().Grid().InvalidateSort();  // the lend states may have changed
        // Repopulate rebuilds the view, while the other branch only asks for a repaint, enough for
        // changed states to be drawn.
        if (refresh)
            child->View().Repopulate();
        else
            child->View().GridWidget().viewport()->update();
    }
    // With nothing lent, late or due today, the popup is left out unless the caller asks for it
    // with always, and then it shows three zeros.
    if (counters.lent == 0 && counters.late == 0 && counters.dueToday == 0 && !always)
        return counters;
    using P = CNotificationPopup;
    auto* popup = new P(QSize(329, 100), this);
    popup->setObjectName(QStringLiteral("LendingReport"));
    // Fills the number into the text with the given id, so the wording around it stays in the
    // string table.
    auto count = [](int id, int n) { return QString::fromStdString(FormatText(LoadString(id), {std::to_string(n)})); };
    const QDate date(today.Year(), today.Month(), today.Day());
    popup->AddText(P::Edges(46, 11, 270, 36), LoadQString(337), {}, true);
    // The day in the window's language: its own long form, the program's English one in English.
    const QLocale language(QString::fromStdString(CStringTable::Language()));
    // Only the language is compared, so English of any country gets the fixed pattern, with a
    // two-digit day: "Friday, March 07, 2025". Other languages take the order and wording of their
    // own locale.
    const QString day = language.language() == QLocale::English
                            ? language.toString(date, QStringLiteral("dddd, MMMM dd, yyyy"))
                            : language.toString(date, QLocale::LongFormat);
    popup->AddText(P::Edges(46, 24, 270, 49), day, {}, true);
    popup->AddText(P::Edges(46, 40, 300, 65), LoadQString(341));
    popup->AddText(P::Edges(46, 53, 270, 78), count(338, counters.lent), ToQColor(m_app.Settings().colorElmtLend))
        ->setObjectName(QStringLiteral("ReportLent"));
    popup->AddText(P::Edges(46, 66, 270, 93), count(339, counters.late), ToQColor(m_app.Settings().colorElmtLate))
        ->setObjectName(QStringLiteral("ReportLate"));
    popup->AddText(P::Edges(46, 79, 270, 116), count(340, counters.dueToday), QColor(0, 61, 178), false, true)
        ->setObjectName(QStringLiteral("ReportDueToday"));
    ShowPopup(popup);
    return counters;
}

