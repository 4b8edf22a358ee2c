#pragma once
// The main menu: "&Файл", "&Показывать" (weeks, days, channels, programme types and the
// reminders) and "&Внешний вид" (skins). Its check marks and icons mirror the view state;
// every command goes out as a signal.

#include "schedule/ScheduleText.h"
#include "schedule/WeekChannels.h"

#include <QMenuBar>

#include <array>
#include <cstddef>
#include <vector>

namespace kanavo {

class WeekMenu;
struct WindowSkin;

class MainMenuBar : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY(MainMenuBar)

public:
    explicit MainMenuBar(QWidget* parent = nullptr);
    ~MainMenuBar() override;

    void setWeeks(const WeekMenu& weeks);
    void setChannels(const std::vector<WeekChannel>& channels, const WindowSkin& skin);
    // 0..6 or 8 checked, any other value none.
    void setSelectedDay(int day);
    void setNowVisible(bool visible);
    void setTypeImages(const std::array<int, kProgrammeTypeCount>& images, const WindowSkin& skin);
    void setAlarmsVisible(bool visible);
    void setSkinChecked(int tag);

signals:
    void downloadChosen();
    void exitChosen();
    void weekChosen(std::size_t index);
    void dayChosen(int day);
    void channelChosen(int tag);
    void typeChosen(int type);
    void allTypesChosen();
    void noTypesChosen();
    void alarmsAllChosen();
    void alarmsTodayChosen();
    void alarmsDeleteAllChosen();
    void autoAlarmSetupChosen();
    void autoAlarmApplyChosen();
    void skinChosen(int tag);

private:
    void buildViewMenu(QMenu* view);
    void buildAlarmMenu(QMenu* view);

    QMenu* m_weeks = nullptr;         // MenuViewWeeks
    QMenu* m_channels = nullptr;      // MenuViewCanal
    std::array<QAction*, 9> m_days{}; // index = day; 7 unused
    QAction* m_nowSeparator = nullptr;
    std::array<QAction*, kProgrammeTypeCount> m_types{};
    QMenu* m_alarms = nullptr; // MenuViewAlarm
    QAction* m_alarmsSeparator = nullptr;
    std::array<QAction*, 2> m_skins{};
};

} // namespace kanavo
