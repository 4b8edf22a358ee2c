#pragma once
// PanelType: the fifteen type buttons TBItemType1 .. TBItemType15, each showing its type as
// shown or switched off, and at the right end the alarm toolbar ToolbarAlarm with
// TBAlarmToday and TBAlarmAll.

#include "schedule/ScheduleText.h"
#include "tarnpanel.h"
#include "views/Listing.h"

#include <array>

class QToolButton;

namespace kanavo {

class ScrollDriver;
struct WindowSkin;

class TypeStrip : public TTarnScinPanel {
    Q_OBJECT
    Q_DISABLE_COPY(TypeStrip)

public:
    explicit TypeStrip(ScrollDriver& driver, QWidget* parent = nullptr);
    ~TypeStrip() override;

    // Per type, the image number its button shows (the type's, or its switched-off form).
    void setTypeImages(const std::array<int, kProgrammeTypeCount>& images, const WindowSkin& skin);
    void setAlarmsVisible(bool visible);
    void applySkin(const WindowSkin& skin);

signals:
    void typeClicked(int type);
    void alarmsTodayClicked();
    void alarmsAllClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ScrollDriver& m_driver;
    std::array<QToolButton*, kProgrammeTypeCount> m_types{};
    QWidget* m_alarms;          // ToolbarAlarm
    QToolButton* m_alarmsToday; // TBAlarmToday
    QToolButton* m_alarmsAll;   // TBAlarmAll
};

} // namespace kanavo
