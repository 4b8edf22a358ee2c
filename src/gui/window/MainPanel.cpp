/*
 * Builds the window's central area as a horizontal splitter with three widgets: the channel
 * column, a centre widget and the type column. The centre widget stacks the type strip, the search
 * panel and the listing in a vertical layout. The place methods move the strip and the search
 * panel inside that stack, move the columns to either end of the splitter, and show or hide each
 * one for the chosen place. Column widths pass between the splitter children and PanelSetup, and
 * applySkin hands the one skin down to every child.
 */
#include "MainPanel.h"

#include "GuiText.h"
#include "ListingPanel.h"
#include "ScrollingListPanel.h"
#include "SearchPanel.h"
#include "SideListPanel.h"
#include "TarnGlyphButton.h"
#include "TarnList.h"
#include "TypeStrip.h"
#include "WindowSkin.h"
#include "settings/Settings.h"
#include "views/TypeNames.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace kanavo {
namespace {

// Names the column, its clipping panel, its list and both scroll buttons with the strings passed
// in, so the two otherwise identical columns can be told apart by object name.
void nameColumn(SideListPanel& column, const char* panel, const char* clip, const char* list, const char* up,
                const char* down) {
    column.setObjectName(QString::fromLatin1(panel));
    column.clip()->setObjectName(QString::fromLatin1(clip));
    column.list()->setObjectName(QString::fromLatin1(list));
    column.clip()->upButton()->setObjectName(QString::fromLatin1(up));
    column.clip()->downButton()->setObjectName(QString::fromLatin1(down));
}

} // namespace

MainPanel::MainPanel(const ViewSelection& selection, const WindowSkin& skin, ScrollDriver& driver,
                     const Clock& clock, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PanelMain"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setHandleWidth(2);
    // With collapsing off, dragging a handle can shrink a column only to its minimum size, never
    // to zero width.
    m_splitter->setChildrenCollapsible(false);
    row->addWidget(m_splitter);

    m_channelColumn = new SideListPanel(QStringLiteral("Быстрые каналы"), driver, ScrollDirection::CanalUp,
                                        ScrollDirection::CanalDown, clock, m_splitter);
    nameColumn(*m_channelColumn, "PanelExtCanalMain", "Panel2", "TarnList2", "ButtonCanalUp",
               "ButtonCanalDown");

    m_centre = new QWidget(m_splitter);
    auto* stack = new QVBoxLayout(m_centre);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_typeStrip = new TypeStrip(driver, m_centre);
    m_search = new SearchPanel(driver, m_centre);
    m_listing = new ListingPanel(selection, skin, driver, clock, m_centre);
    stack->addWidget(m_typeStrip);
    stack->addWidget(m_search);
    // Only the listing gets stretch 1, so it takes all spare height in the centre while the strip
    // and the search panel keep their own heights.
    stack->addWidget(m_listing, 1);

    m_typeColumn = new SideListPanel(QStringLiteral("Показывать"), driver, ScrollDirection::TypesUp,
                                     ScrollDirection::TypesDown, clock, m_splitter);
    nameColumn(*m_typeColumn, "PanelExtTypeMain", "Panel1", "TarnList1", "ButtonTypeUp", "ButtonTypeDown");
    QStringList typeNames;
    // One row per programme type, named with the same hints the type strip shows as tooltips; the
    // empty vector leaves every row without an image here.
    for (int t = 0; t < kProgrammeTypeCount; ++t) {
        typeNames << fromCp(typeButtonHint(t));
    }
    m_typeColumn->setRows(typeNames, {});

    // addWidget on a widget already in the splitter moves it to the end, so these calls fix the
    // order channel, centre, types, and index 1 in the stretch factor is the centre: only it grows
    // when the window widens.
    m_splitter->addWidget(m_channelColumn);
    m_splitter->addWidget(m_centre);
    m_splitter->addWidget(m_typeColumn);
    m_splitter->setStretchFactor(1, 1);
    // The columns come with the placement menus; until then the listing has the width.
    m_channelColumn->hide();
    m_typeColumn->hide();
}

MainPanel::~MainPanel() = default;

void MainPanel::placeChannelColumn(PanelPlace place) {
    // Only Left and Right show the column; Hidden, Top and Bottom just hide it and leave it in its
    // splitter slot.
    m_channelColumn->setVisible(isColumn(place));
    if (isColumn(place)) {
        // Left moves it to the front; Right uses count() - 1, the slot before the last widget,
        // where placeTypes uses count() for its column.
        m_splitter->insertWidget(place == PanelPlace::Left ? 0 : m_splitter->count() - 1, m_channelColumn);
    }
}

void MainPanel::placeTypes(PanelPlace place) {
    auto* stack = static_cast<QBoxLayout*>(m_centre->layout());
    // The strip is taken out and put back on every call. Bottom puts it after every other item;
    // with the stack strip, search, listing, the count after removal is 2, so it goes below the
    // listing. Any other place puts it at index 0, above everything.
    stack->removeWidget(m_typeStrip);
    stack->insertWidget(place == PanelPlace::Bottom ? stack->count() : 0, m_typeStrip);
    // Hidden hides both the strip and the column; a strip place shows only the strip, a column
    // place shows only the column.
    m_typeStrip->setVisible(isStrip(place));
    m_typeColumn->setVisible(isColumn(place));
    if (isColumn(place)) {
        // Right here appends at count(), so the type column ends up as the splitter's last widget.
        m_splitter->insertWidget(place == PanelPlace::Left ? 0 : m_splitter->count(), m_typeColumn);
    }
}

void MainPanel::placeSearch(PanelPlace place) {
    auto* stack = static_cast<QBoxLayout*>(m_centre->layout());
    stack->removeWidget(m_search);
    // The listing's index is read after the removal. With the stack strip, listing, Top inserts at
    // 1, giving strip, search, listing; Bottom inserts at 2, below the listing.
    const int listingIndex = stack->indexOf(m_listing);
    stack->insertWidget(place == PanelPlace::Bottom ? listingIndex + 1 : listingIndex, m_search);
    // Any place except Hidden shows the panel; Left or Right puts it above the listing, the same
    // as Top.
    m_search->setVisible(place != PanelPlace::Hidden);
}

void MainPanel::restoreColumnWidths(const PanelSetup& panels) {
    // A saved width under 100, for example 0 from empty settings, becomes 100; the height is left
    // as it is.
    m_channelColumn->resize(std::max(panels.CanalPanelWidth, 100), m_channelColumn->height());
    m_typeColumn->resize(std::max(panels.TypePanelWidth, 100), m_typeColumn->height());
}

void MainPanel::saveColumnWidths(PanelSetup& panels) const {
    // A hidden column reports no width, so whatever width the settings already hold stays
    // unchanged.
    if (m_channelColumn->isVisible()) {
        panels.CanalPanelWidth = m_channelColumn->width();
    }
    if (m_typeColumn->isVisible()) {
        panels.TypePanelWidth = m_typeColumn->width();
    }
}

void MainPanel::applySkin(const WindowSkin& skin) {
    // The splitter handles take the skin's splitter colour through a style sheet, using the
    // colour's name as the value.
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: %1; }")
                                  .arg(skin.colour(skin.values.SplitterColor).name()));
    // The lists get their image lists before the children restyle themselves.
    m_channelColumn->list()->setImages4(&skin.imageListSmallCanal);
    m_typeColumn->list()->setImages4(&skin.imageListType);
    m_typeStrip->applySkin(skin);
    m_search->applySkin(skin);
    m_listing->applySkin(skin);
    m_typeColumn->applySkin(skin);
    m_channelColumn->applySkin(skin);
}

} // namespace kanavo
