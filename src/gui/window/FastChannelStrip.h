#pragma once
// The fast-channel strip (PanelFastCanal): one row of channel icons, the toolbar
// ToolbarFastCanal inside its window PanelFastSel. With the skin's one-row mode the row
// scrolls between two arrow buttons while the mouse rests on them; otherwise the toolbar
// fills the strip and the channels that do not fit wait behind a chevron.

#include "ScrollDriver.h"
#include "appearance/SkinMetrics.h"
#include "schedule/WeekChannels.h"
#include "tarnpanel.h"

#include <vector>

class QMenu;
class QToolButton;

namespace kanavo {

class TTarnGlyphButton;
struct WindowSkin;

class FastChannelStrip : public TTarnScinPanel, public ScrollUnit {
    Q_OBJECT
    Q_DISABLE_COPY(FastChannelStrip)

public:
    FastChannelStrip(ScrollDriver& driver, QWidget* parent = nullptr);
    ~FastChannelStrip() override;

    // The menu behind the chevron.
    QMenu* moreMenu() const;

    // One button per channel, tagged with the channel's position; gray icons that light up
    // under the mouse, or coloured ones throughout.
    void setChannels(const std::vector<WeekChannel>& channels, const WindowSkin& skin, bool colourLogos);
    void applySkin(const WindowSkin& skin);
    // The channel on show, by its position: the one-row strip scrolls it into its window
    // when it changes and whenever the strip is laid out anew.
    void showChannel(int index);

    bool scrollBy(ScrollDirection direction, int step) override;
    void clamp() override;

signals:
    void channelClicked(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The toolbar's mouse moves end the hover scrolling.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutFastCanal();
    void PanelFastSelResize();
    void layoutFastButtonsWithChevron();
    void revealShownChannel();

    ScrollDriver& m_driver;
    TTarnGlyphButton* m_left;
    TTarnGlyphButton* m_right;
    QWidget* m_window;  // PanelFastSel
    QWidget* m_toolbar; // ToolbarFastCanal
    QToolButton* m_more;
    std::vector<QToolButton*> m_buttons;
    SkinMetrics m_border{3, 3};
    bool m_oneRow = true; // the skin's PanelCanalType
    int m_shownChannel = 0;
};

} // namespace kanavo
