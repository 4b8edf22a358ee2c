/*
 * Scrolls the list by moving it inside the panel: its y is 0 at the top and negative once
 * scrolled. The buttons feed directions into the shared driver, whose tick calls scrollBy and then
 * clamp on every unit. clamp pins the list at either end, hides that end's button and ends that
 * direction. The wheel goes through the driver's notch count and then clamps every unit, and the
 * key methods move the list directly.
 */
#include "ScrollingListPanel.h"

#include "TarnGlyphButton.h"
#include "TarnList.h"
#include "WindowSkin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace kanavo {

ScrollingListPanel::ScrollingListPanel(ScrollDriver& driver, ScrollDirection up, ScrollDirection down,
                                       const Clock& clock, QWidget* parent)
    : QWidget(parent), m_driver(driver), m_list(new TTarnList(this)), m_up(new TTarnGlyphButton(this)),
      m_down(new TTarnGlyphButton(this)), m_upDirection(up), m_downDirection(down) {
    m_list->setClock(&clock);
    m_list->setAutoSize(true);
    m_list->setShowHint(true);
    m_up->setAlign(TTarnGlyphButton::Docking::Top);
    m_up->setBorder(true);
    m_down->setAlign(TTarnGlyphButton::Docking::Bottom);
    m_down->setBorder(true);
    m_up->hide();
    m_down->hide();
    // The filter catches wheel events aimed at the list itself, which would otherwise not reach
    // this panel's wheelEvent.
    m_list->installEventFilter(this);
    // Any mouse move over the list ends the hover scrolling.
    connect(m_list, &TTarnList::OnMouseMove, this, [this] { m_driver.stop(); });
    // Each button gets the other as its opposite, so hovering one shows the other.
    m_driver.attachButton(*m_up, up, *m_down);
    m_driver.attachButton(*m_down, down, *m_up);
}

ScrollingListPanel::~ScrollingListPanel() = default;

void ScrollingListPanel::applySkin(const WindowSkin& skin) {
    const QColor border = skin.colour(skin.values.ButtonMoveBorder);
    for (TTarnGlyphButton* button : {m_up, m_down}) {
        button->setGlyph(skin.bitmap(button == m_up ? SkinBitmap::ButMoveUp : SkinBitmap::ButMoveDown));
        button->setAutoSize(true);
        button->setColor(border);
    }
    const SkinValues& values = skin.values;
    m_list->setFontColor(skin.colour(values.ListColorText));
    m_list->setColor(skin.colour(values.ListColor));
    m_list->setColorSelBack(skin.colour(values.ListColorSelBack));
    m_list->setColorSelect(skin.colour(values.ListColorTextSel));
    m_list->setColorSeparator(skin.colour(values.ListColorSeparator));
    m_list->setColorHint(skin.colour(values.ListColorHint));
    m_list->setFont(skin.listFont());
}

void ScrollingListPanel::PanelResize() {
    // The minimums keep the list's auto size from making it narrower than the panel or more than
    // one pixel shorter.
    m_list->setMinWidth(width());
    m_list->setMinHeight(height() - 1);
    m_list->resize(width(), std::max(height() - 1, 0));
    m_list->applyAutoSize();
    // A list shorter than the panel sits at the top, and the buttons are left as they were.
    if (m_list->height() < height()) {
        m_list->move(0, 0);
        return;
    }
    m_down->hide();
    // If the list's bottom still reaches the panel's bottom, the down button is shown. Otherwise
    // the list moves up so that its bottom meets the panel's: with a panel 200 high and a list 300
    // high at y -150, the bottom is at 150, so y becomes -100.
    if (m_list->y() + m_list->height() >= height()) {
        m_down->show();
    } else {
        m_list->move(0, height() - m_list->height());
    }
}

void ScrollingListPanel::moveList(int by) {
    m_list->move(m_list->x(), m_list->y() + by);
}

void ScrollingListPanel::scrollRows(int rows) {
    // Moves only while the button on that side is visible: with 2 rows and ItemHeight 18, the list
    // goes up 36 pixels.
    if ((rows < 0 ? m_up : m_down)->isVisible()) {
        moveList(-rows * m_list->ItemHeight());
    }
}

void ScrollingListPanel::scrollToTop() {
    m_list->move(m_list->x(), 0);
}

void ScrollingListPanel::scrollToRow(int row) {
    // Row 10 with ItemHeight 20 gives y -160, so rows 8, 9 and 10 are at the top; this is not
    // clamped here.
    m_list->move(m_list->x(), -(row - 2) * m_list->ItemHeight());
}

void ScrollingListPanel::scrollPages(int pages) {
    // ItemHeight is floored at 1 so the division cannot be by zero. A page is the visible rows
    // less one and at least 1: a panel 200 high with 20-pixel rows gives 9 rows.
    const int rowHeight = std::max(m_list->ItemHeight(), 1);
    scrollRows(pages * std::max(height() / rowHeight - 1, 1));
    clamp();
}

void ScrollingListPanel::scrollToEnd() {
    // Past the end: the clamp puts the list's bottom where the hover scrolling stops it.
    if (m_list->height() >= height()) {
        // One pixel beyond clamp's target of height - listHeight - 1, so clamp's bottom branch
        // runs, hides the down button and ends the down direction.
        m_list->move(m_list->x(), height() - m_list->height() - 2);
    }
    clamp();
}

bool ScrollingListPanel::scrollBy(ScrollDirection direction, int step) {
    // The up direction moves the list down (y grows) to show earlier rows; the down direction
    // moves it up.
    if (direction == m_upDirection) {
        moveList(step);
    } else if (direction == m_downDirection) {
        moveList(-step);
    } else {
        return false;
    }
    return true;
}

void ScrollingListPanel::clamp() {
    // At or past the top, the list is pinned to y 0 and any up scroll ends.
    if (m_list->y() >= 0) {
        m_up->hide();
        m_list->move(m_list->x(), 0);
        m_driver.reachedLimit(m_upDirection);
    } else if (m_tickShowsButtons) {
        m_up->show();
    }
    // The list's bottom is above the panel's bottom, so it is pulled down to y = height -
    // listHeight - 1: a panel 200 high, a list 300 high at y -110 becomes -101. With the list at
    // least height() - 1 tall, as PanelResize sets, this target is at most 0.
    if (height() - m_list->height() > m_list->y()) {
        m_down->hide();
        m_list->move(m_list->x(), height() - m_list->height() - 1);
        m_driver.reachedLimit(m_downDirection);
    } else if (m_tickShowsButtons) {
        m_down->show();
    }
}

void ScrollingListPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PanelResize();
}

void ScrollingListPanel::wheelEvent(QWheelEvent* event) {
    turnWheel(*event);
}

bool ScrollingListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::Wheel) {
        turnWheel(*static_cast<QWheelEvent*>(event));
        // Returning true keeps the list from handling the wheel itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollingListPanel::turnWheel(QWheelEvent& event) {
    // The lists have no scroll bar: the wheel moves them by rows, a notch three rows.
    event.accept();
    // Uses the vertical delta; turning the wheel away gives a positive delta, which moves the list
    // down, toward earlier rows.
    const int notches = m_driver.wheelNotches(event.angleDelta().y());
    if (notches == 0) {
        return;
    }
    // Three rows per notch: one notch with ItemHeight 18 moves the list 54 pixels.
    moveList(notches * 3 * m_list->ItemHeight());
    // Clamps every unit of the driver, not only this panel.
    m_driver.clampAll();
    // Another row now lies under the mouse: let the list highlight it.
    const QPointF global = event.globalPosition();
    // A synthetic move with no button changed, at the cursor mapped into the list's coordinates.
    QMouseEvent move(QEvent::MouseMove, m_list->mapFromGlobal(global), global, Qt::NoButton, event.buttons(),
                     event.modifiers());
    QApplication::sendEvent(m_list, &move);
}

} // namespace kanavo
