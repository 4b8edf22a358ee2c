#pragma once
// A framed panel with a caption over a scrolling list: the listing (PanelTV) and the two
// side columns (PanelExtTypeMain, PanelExtCanalMain). It places the caption and the
// clipping panel from the skin's border.

#include "ScrollDriver.h"
#include "appearance/SkinMetrics.h"
#include "tarnpanel.h"

class QLabel;

namespace kanavo {

struct Clock;
class ScrollingListPanel;
class TTarnList;
struct WindowSkin;

class CaptionedListPanel : public TTarnScinPanel {
    Q_OBJECT
    Q_DISABLE_COPY(CaptionedListPanel)

public:
    // A caption that spans the panel takes the panel's width; otherwise it keeps its own.
    enum class CaptionWidth { Own, Spanning };

    CaptionedListPanel(const QString& caption, CaptionWidth width, ScrollDriver& driver, ScrollDirection up,
                       ScrollDirection down, const Clock& clock, QWidget* parent = nullptr);
    ~CaptionedListPanel() override;

    QLabel* caption() const { return m_caption; }
    ScrollingListPanel* clip() const { return m_clip; }
    TTarnList* list() const;

    // The frame, the clipping panel's skin, and the parts placed anew.
    void applySkin(const WindowSkin& skin);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParts();

    QLabel* m_caption;
    ScrollingListPanel* m_clip;
    const CaptionWidth m_captionWidth;
    SkinMetrics m_border{3, 3};
};

} // namespace kanavo
