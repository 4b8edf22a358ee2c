#include "StartupChecks.h"

#include "base/Cp1251.h"
#include "base/UserMessages.h"
#include "schedule/WeekLibrary.h"
#include "settings/Settings.h"

#include <QMetaObject>
#include <QWidget>

namespace kanavo {

StartupChecks::StartupChecks(QWidget& window, const Settings& settings, const WeekLibrary& weeks,
                             const Clock& clock, UserMessages& messages)
    : m_window(window), m_settings(settings), m_weeks(weeks), m_clock(clock), m_messages(messages) {}

void StartupChecks::startupActions() {
    if (m_startupDone) {
        return;
    }
    // Set first: a tick nested in a window opened here must not start it again.
    m_startupDone = true;
    if (m_settings.LoadMinimized) {
        m_window.showMinimized();
    }
}

void StartupChecks::weekCheck() {
    if (m_weekCheck != WeekCheck::NotRun) {
        return;
    }
    m_weekCheck = WeekCheck::NoCurrentWeek;
    const TDateTime today = m_clock.now();
    for (const WeekItem& item : m_weeks.menu().items()) {
        if (weekHolds(item.range, today)) {
            m_weekCheck = WeekCheck::CurrentWeekFound;
        }
    }
    if (m_weekCheck == WeekCheck::NoCurrentWeek) {
        // Asked after the tick returns: a timer is not run again while its own tick is still
        // running, so a question opened inside the tick would stop the clock and the reminders
        // for as long as it stays open.
        QMetaObject::invokeMethod(
            &m_window,
            [this] {
                if (m_messages.askYesNo(cp1251::fromUtf8Lossy("Не найдена ТВ программа на текущую неделю.\r\n"
                                                              "Хотите Вы скачать её сейчас?")) &&
                    downloadAsked) {
                    downloadAsked();
                }
            },
            Qt::QueuedConnection);
    }
}

} // namespace kanavo
