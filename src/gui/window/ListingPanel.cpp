/*
 * Shows one listing from the view state in the list that the captioned clipping panel holds.
 * showListing copies each row's texts, images and times into the list, sets the columns, heading
 * and popup, and then scrolls. The single-row image refresh and the colour check read rows back
 * from the ViewSelection, not from the list. Settings and skin change columns and colours; paging
 * keys scroll the clip and mouse moves stop the ScrollDriver.
 */
#include "ListingPanel.h"

#include "AlarmPopupMenu.h"
#include "GuiText.h"
#include "ScrollingListPanel.h"
#include "TarnGlyphButton.h"
#include "TarnList.h"
#include "WindowKeys.h"
#include "WindowSkin.h"
#include "settings/Settings.h"
#include "views/ViewSelection.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>

namespace kanavo {

ListingPanel::ListingPanel(const ViewSelection& selection, const WindowSkin& skin, ScrollDriver& driver,
                           const Clock& clock, QWidget* parent)
    : CaptionedListPanel(QString(), CaptionWidth::Spanning, driver, ScrollDirection::TVUp,
                         ScrollDirection::TVDown, clock, parent),
      m_selection(selection), m_skin(skin), m_driver(driver),
      m_alarmMenu(new AlarmPopupMenu(selection, *list(), this)) {
    setObjectName(QStringLiteral("PanelTV"));
    caption()->setObjectName(QStringLiteral("LabelDay"));
    clip()->setObjectName(QStringLiteral("Panel3"));
    clip()->setTickShowsButtons(true);
    clip()->upButton()->setObjectName(QStringLiteral("ButtonTVUp"));
    clip()->downButton()->setObjectName(QStringLiteral("ButtonTVDown"));
    list()->setObjectName(QStringLiteral("TarnList3"));
    setMouseTracking(true);
    // The keys every list on the desktop scrolls by.
    ScrollingListPanel* panel = clip();
    connect(addWindowKey(*this, Qt::Key_PageUp), &QAction::triggered, panel,
            [panel] { panel->scrollPages(-1); });
    connect(addWindowKey(*this, Qt::Key_PageDown), &QAction::triggered, panel,
            [panel] { panel->scrollPages(1); });
    // Home also calls clamp after moving to the top; End relies on scrollToEnd alone.
    connect(addWindowKey(*this, Qt::Key_Home), &QAction::triggered, panel, [panel] {
        panel->scrollToTop();
        panel->clamp();
    });
    connect(addWindowKey(*this, Qt::Key_End), &QAction::triggered, panel, &ScrollingListPanel::scrollToEnd);
}

ListingPanel::~ListingPanel() = default;

void ListingPanel::showListing(const Listing& listing) {
    TTarnList* list = this->list();
    // The list stays hidden while it is refilled and is shown again before the clip is resized and
    // scrolled.
    list->hide();
    QStringList lines1;
    QStringList lines4;
    const int count = static_cast<int>(listing.rows.size());
    for (int i = 0; i < count; ++i) {
        const ListingRow& row = listing.rows[static_cast<std::size_t>(i)];
        lines1 << fromCp(row.lines1);
        lines4 << fromCp(row.lines4);
        list->setImageIndex1(i, row.imageIndex1);
        list->setImageIndex4(i, row.imageIndex4);
        list->setStartTime(i, row.startTime);
        list->setEndTime(i, row.endTime);
    }
    // The row after the last is no programme to come, whatever an earlier listing left there.
    list->setStartTime(count, 0);
    list->setEndTime(count, 0);
    // The texts are collected in the loop and handed over in one call per column.
    list->setLines1(lines1);
    list->setLines4(lines4);
    list->setImages1(m_skin.images(listing.images1));
    list->setCol1Width(listing.col1Width);
    // The bell popup only when the listing allows alarms; otherwise the list gets no menu.
    list->setPopupMenu(listing.alarmPopup ? m_alarmMenu : nullptr);
    // The end column is as wide as the start column, which the list sizes to its font.
    list->setCol3Width(listing.showEndTime ? list->Col2Width() : 0);
    caption()->setText(fromCp(listing.heading));

    // The jump to the top comes before the list is shown and the clip resized; the scroll to the
    // first future row comes after, and -1 means there is none.
    if (listing.scrollToTop) {
        clip()->scrollToTop();
    }
    list->show();
    clip()->PanelResize();
    if (listing.firstFutureIndex != -1) {
        clip()->scrollToRow(listing.firstFutureIndex);
    }
    // The up arrow shows only when the list's top lies above the clip; the down arrow is always
    // shown.
    if (list->y() < 0) {
        clip()->upButton()->show();
    }
    clip()->downButton()->show();
}

void ListingPanel::showRowImage(int row) {
    // A row the listing lacks gives null and leaves the list's row as it is.
    if (const ListingRow* shown = m_selection.listing().row(row)) {
        list()->setImageIndex1(row, shown->imageIndex1);
    }
}

void ListingPanel::showRowImages() {
    const int count = static_cast<int>(m_selection.listing().rows.size());
    for (int i = 0; i < count; ++i) {
        showRowImage(i);
    }
}

int ListingPanel::col1TextWidth(std::string_view text, RowImages images) {
    // The images are set on the list itself so it measures with them beside the text; they stay
    // set afterwards.
    list()->setImages1(m_skin.images(images));
    return list()->Col1TextWidth(fromCp(text));
}

void ListingPanel::applySettings(const Settings& settings) {
    TTarnList* list = this->list();
    list->setCol3Width(settings.ShowEndTime ? list->Col2Width() : 0);
    // The bell column is one row high, so square, and has no width when alarms are off.
    list->setCol1Width(settings.AlarmOn ? list->ItemHeight() : 0);
    list->setGridLines(settings.ShowGridLines);
    list->setImages4(settings.ShowTypeIcons ? &m_skin.imageListType : nullptr);
}

void ListingPanel::applySkin(const WindowSkin& skin) {
    CaptionedListPanel::applySkin(skin);
    list()->setColorPerOld(skin.colour(skin.values.TVColorOld));
    list()->setColorPerCurrent(skin.colour(skin.values.TVColorCur));
    list()->setColorPerFuture(skin.colour(skin.values.TVColorFut));
}

void ListingPanel::refreshColours(TDateTime now) {
    const int f = list()->FirstFutureIndex();
    // Only a first future row after index 0 is checked; once it is on air its colour is stale and
    // the list repaints.
    if (f > 0 && m_selection.listing().rowTime(f, now) == RowTime::OnAir) {
        list()->update();
    }
}

void ListingPanel::mouseMoveEvent(QMouseEvent* event) {
    // Any mouse move over the listing ends hover scrolling before the base class handles it.
    m_driver.stop();
    CaptionedListPanel::mouseMoveEvent(event);
}

} // namespace kanavo
