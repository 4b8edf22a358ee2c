#pragma once
// PanelHeader, under the menu bar: the channel button panel on the left and the day buttons
// filling the rest. Its height follows the skin's channel icons.

#include <QWidget>

namespace kanavo {

class ChannelButtonPanel;
class DayButtonPanel;
class ScrollDriver;
struct WindowSkin;

class HeaderPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(HeaderPanel)

public:
    explicit HeaderPanel(ScrollDriver& driver, QWidget* parent = nullptr);
    ~HeaderPanel() override;

    ChannelButtonPanel* channelPanel() const { return m_channel; }
    DayButtonPanel* dayPanel() const { return m_days; }

    // The height for the skin's icons: the large coloured ones on the channel button when
    // the skin starts with them, or when they fit anyway.
    void applySkin(const WindowSkin& skin);

private:
    ChannelButtonPanel* m_channel;
    DayButtonPanel* m_days;
};

} // namespace kanavo
