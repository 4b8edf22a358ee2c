#pragma once
// PanelCanal: the channel button ButtonCanal with its drop-down MenuCanal, showing the
// channel on show (or "Все каналы") and offering every channel of the week.

#include "appearance/SkinMetrics.h"
#include "schedule/WeekChannels.h"
#include "tarnpanel.h"

#include <vector>

class QMenu;
class QToolButton;

namespace kanavo {

struct ChannelButton;
struct WindowSkin;

class ChannelButtonPanel : public TTarnScinPanel {
    Q_OBJECT
    Q_DISABLE_COPY(ChannelButtonPanel)

public:
    explicit ChannelButtonPanel(QWidget* parent = nullptr);
    ~ChannelButtonPanel() override;

    QToolButton* button() const { return m_button; }
    QMenu* menu() const { return m_menu; }

    void setChannels(const std::vector<WeekChannel>& channels, const WindowSkin& skin);
    // The caption, logo and hint of the button as the view state has them.
    void showChannel(const ChannelButton& channel, const WindowSkin& skin);
    // `iconSize`: the logos' side on the button, which the header's height decides.
    void applySkin(const WindowSkin& skin, int iconSize);

signals:
    // A channel of the drop-down, by its position.
    void channelChosen(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanelCanal();

    QToolButton* m_button; // ButtonCanal
    QMenu* m_menu;         // MenuCanal
    SkinMetrics m_border{3, 3};
};

} // namespace kanavo
