#pragma once
// What the timer does once: the start-up actions on the first tick, and the check that a
// week of the current date is there, which asks to fetch one when it is not.

#include "base/Clock.h"

#include <functional>

class QWidget;

namespace kanavo {

class UserMessages;
class WeekLibrary;
struct Settings;

enum class WeekCheck {
    NotRun = 0,
    NoCurrentWeek = 1,
    CurrentWeekFound = 2,
};

class StartupChecks {
public:
    StartupChecks(QWidget& window, const Settings& settings, const WeekLibrary& weeks, const Clock& clock,
                  UserMessages& messages);
    StartupChecks(const StartupChecks&) = delete;
    StartupChecks& operator=(const StartupChecks&) = delete;

    void startupActions();
    void weekCheck();

    // Runs when the user answers Yes to fetching the missing week.
    std::function<void()> downloadAsked;

private:
    QWidget& m_window;
    const Settings& m_settings;
    const WeekLibrary& m_weeks;
    const Clock& m_clock;
    UserMessages& m_messages;
    bool m_startupDone = false;
    WeekCheck m_weekCheck = WeekCheck::NotRun;
};

} // namespace kanavo
