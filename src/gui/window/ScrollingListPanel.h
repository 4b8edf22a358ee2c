#pragma once
// A clipping panel (Panel1, Panel2, Panel3) holding a TTarnList taller than itself and two
// scroll buttons docked at its top and bottom. The list scrolls by moving inside the panel:
// while the mouse rests on a button (through the window's scroll driver), by the wheel and,
// for the listing, by the arrow, page, Home and End keys.

#include "ScrollDriver.h"

#include <QWidget>

namespace kanavo {

struct Clock;
class TTarnGlyphButton;
class TTarnList;
struct WindowSkin;

class ScrollingListPanel : public QWidget, public ScrollUnit {
    Q_OBJECT
    Q_DISABLE_COPY(ScrollingListPanel)

public:
    // `up` and `down` are the directions of the two buttons.
    ScrollingListPanel(ScrollDriver& driver, ScrollDirection up, ScrollDirection down, const Clock& clock,
                       QWidget* parent = nullptr);
    ~ScrollingListPanel() override;

    TTarnList* list() const { return m_list; }
    TTarnGlyphButton* upButton() const { return m_up; }
    TTarnGlyphButton* downButton() const { return m_down; }

    // Whether the tick shows a button again once its side can scroll (the listing's);
    // otherwise only the hover and the resize rule show them.
    void setTickShowsButtons(bool value) { m_tickShowsButtons = value; }

    void applySkin(const WindowSkin& skin);

    // The resize rule of the clipping panels (Panel1Resize, Panel2Resize and Panel3Resize
    // are this on the three): the list as wide as the panel and at least as tall, at the top
    // while it fits, otherwise its bottom no higher than the panel's.
    void PanelResize();
    // The list moved by whole rows (positive: later rows) while the button of that side is
    // shown; the next tick keeps it inside.
    void scrollRows(int rows);
    // The list at the top, or scrolled so that `row` is the third visible row.
    void scrollToTop();
    void scrollToRow(int row);
    // The page keys: a panel's height less one row per page, and the two ends; the list
    // stays inside the panel at once.
    void scrollPages(int pages);
    void scrollToEnd();

    bool scrollBy(ScrollDirection direction, int step) override;
    void clamp() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The list's own wheel events, also those sent to it directly, which do not travel on
    // to its parent.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void turnWheel(QWheelEvent& event);
    void moveList(int by);

    ScrollDriver& m_driver;
    TTarnList* m_list;
    TTarnGlyphButton* m_up;
    TTarnGlyphButton* m_down;
    const ScrollDirection m_upDirection;
    const ScrollDirection m_downDirection;
    bool m_tickShowsButtons = false;
};

} // namespace kanavo
