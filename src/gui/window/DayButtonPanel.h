#pragma once
// PanelDay: the eight day buttons ButtonDay0 .. ButtonDay6 and ButtonDay8 ("now"), in a
// chain from the left with a wider gap before "now". The pressed one is the day on show.

#include "appearance/SkinMetrics.h"
#include "tarnpanel.h"

#include <array>

namespace kanavo {

class ScrollDriver;
class TTarnGlyphButton;
struct WindowSkin;

class DayButtonPanel : public TTarnScinPanel {
    Q_OBJECT
    Q_DISABLE_COPY(DayButtonPanel)

public:
    explicit DayButtonPanel(ScrollDriver& driver, QWidget* parent = nullptr);
    ~DayButtonPanel() override;

    // 0..6 or 8 pressed, any other value none.
    void setSelectedDay(int day);
    void setNowVisible(bool visible);
    void applySkin(const WindowSkin& skin);

signals:
    void dayClicked(int day);
    // The buttons need a taller header than the one they sit in.
    void heightNeeded(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void layoutDayButtons();

    ScrollDriver& m_driver;
    std::array<TTarnGlyphButton*, 9> m_buttons{}; // index = day; 7 unused
    SkinMetrics m_border{3, 3};
};

} // namespace kanavo
