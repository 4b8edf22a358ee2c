#pragma once
// PanelStatus, at the bottom: the clock LabelClock ("hh:mm:ss") and today's date
// LabelToday, each in its own framed panel.

#include "base/DateTime.h"

#include <QWidget>

class QLabel;

namespace kanavo {

class TTarnScinPanel;
struct WindowSkin;

class StatusPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(StatusPanel)

public:
    explicit StatusPanel(QWidget* parent = nullptr);
    ~StatusPanel() override;

    // Both labels for the moment `now`; a text that did not change is not written again.
    void showTime(TDateTime now);
    void applySkin(const WindowSkin& skin);

private:
    TTarnScinPanel* m_clockPanel; // PanelClock
    QLabel* m_clock;              // LabelClock
    TTarnScinPanel* m_todayPanel; // PanelToday
    QLabel* m_today;              // LabelToday
};

} // namespace kanavo
