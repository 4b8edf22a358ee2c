#pragma once
// The reminders in the window: the alarm lists and their popup, marking a programme by a
// click on its row, the keyword auto-alarm and the reminder a timer tick fires. The rows
// clicked are the core's; the listing only shows what changed.

#include "base/Clock.h"

#include <QObject>

namespace kanavo {

class ListingPanel;
class Reminders;
class TAutoAlarmForm;
class ViewSelection;
class WeekLibrary;
struct Settings;
struct WindowSkin;

class AlarmCommands : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(AlarmCommands)

public:
    // Nothing is owned; `reminders` may be null (no reminders are shown).
    AlarmCommands(QWidget& window, Settings& settings, ViewSelection& selection, const WeekLibrary& weeks,
                  const Clock& clock, ListingPanel& listing, const WindowSkin& skin, Reminders* reminders);
    ~AlarmCommands() override;

    void TBAlarmAllClick();
    void TBAlarmTodayClick();
    void MenuViewAlarmDeleteClick();
    void MenuAlarmDelClick(int row);
    void MenuAlarmDelAllClick();
    void MenuAutoAlarmClick();
    // Tag 0 when a week opens, 1 from the menu, which then shows every reminder.
    void MenuAutoAlarmApplyClick(int senderTag);
    void TarnList3MouseDown(Qt::MouseButton button);
    // The timer's reminder step: at most one due reminder.
    void fireDueReminder();

private:
    void recomposeAlarmList();

    QWidget& m_window;
    Settings& m_settings;
    ViewSelection& m_selection;
    const WeekLibrary& m_weeks;
    const Clock& m_clock;
    ListingPanel& m_listing;
    const WindowSkin& m_skin;
    Reminders* m_reminders;
    TAutoAlarmForm* m_autoAlarmForm = nullptr;
    bool m_todayList = false; // AlarmListToday: the popup recomposes today's list
};

} // namespace kanavo
