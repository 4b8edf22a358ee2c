// The main area moving its panels: the type strip and search panel above or below the
// listing, the side columns left or right of it, and their widths kept at least 100.
#include "MainPanel.h"
#include "ListingPanel.h"
#include "ScrollDriver.h"
#include "SearchPanel.h"
#include "SideListPanel.h"
#include "TypeStrip.h"
#include "WindowSkin.h"
#include "base/FixedClock.h"
#include "settings/Settings.h"
#include "views/ViewSelection.h"

#include <QBoxLayout>
#include <QSplitter>
#include <QTest>

#include <memory>

using namespace kanavo;

// Every slot gets a new panel from init, so column and strip placements never carry over from one
// test to the next.
class MainPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columnsGoLeftOrRightOfTheListing();
    void stripsGoAboveOrBelowTheListingOrAway();
    void columnWidthsAreKeptAtLeast100();

private:
    // Returns the splitter that holds the side columns and the listing's container.
    QSplitter* splitter() { return m_panel->findChild<QSplitter*>(); }
    // Gives a part's position in the layout that stacks strips above and below the listing.
    // QLayout::indexOf returns -1 when the part is not in that layout.
    int stackIndex(QWidget* part) { return m_panel->listing()->parentWidget()->layout()->indexOf(part); }

    Settings m_settings;
    FixedClock m_clock;
    WindowSkin m_skin;
    ScrollDriver m_driver;
    std::unique_ptr<ListingComposer> m_composer;
    std::unique_ptr<ViewSelection> m_selection;
    std::unique_ptr<MainPanel> m_panel;
};

void MainPanelTest::init() {
    m_skin.load(0);
    // The composer, selection and panel are built in dependency order here and reset in the
    // reverse order in cleanup.
    m_composer = std::make_unique<ListingComposer>(m_settings, m_clock, nullptr);
    m_selection = std::make_unique<ViewSelection>(*m_composer, nullptr);
    m_panel = std::make_unique<MainPanel>(*m_selection, m_skin, m_driver, m_clock);
    m_panel->applySkin(m_skin);
    m_panel->resize(800, 500);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void MainPanelTest::cleanup() {
    m_panel.reset();
    m_selection.reset();
    m_composer.reset();
}

void MainPanelTest::columnsGoLeftOrRightOfTheListing() {
    SideListPanel* channels = m_panel->channelColumn();
    SideListPanel* types = m_panel->typeColumn();
    // Both side columns start hidden.
    QVERIFY(!channels->isVisible());
    QVERIFY(!types->isVisible());

    m_panel->placeChannelColumn(PanelPlace::Left);
    m_panel->placeTypes(PanelPlace::Right);
    QVERIFY(channels->isVisible());
    QVERIFY(types->isVisible());
    // The strip with the alarm buttons goes while the types sit in a column.
    QVERIFY(!m_panel->typeStrip()->isVisible());
    // Left puts a column first in the splitter and Right puts it last.
    QCOMPARE(splitter()->indexOf(channels), 0);
    QCOMPARE(splitter()->indexOf(types), splitter()->count() - 1);

    m_panel->placeChannelColumn(PanelPlace::Right);
    // The listing's parent widget is its item in the splitter, so a right-hand column comes after
    // it.
    QVERIFY(splitter()->indexOf(channels) > splitter()->indexOf(m_panel->listing()->parentWidget()));
    m_panel->placeTypes(PanelPlace::Left);
    QCOMPARE(splitter()->indexOf(types), 0);

    // Top does not keep a column in view. The channel column is hidden just as Hidden hides the
    // type column.
    m_panel->placeChannelColumn(PanelPlace::Top);
    m_panel->placeTypes(PanelPlace::Hidden);
    QVERIFY(!channels->isVisible());
    QVERIFY(!types->isVisible());
    QVERIFY(!m_panel->typeStrip()->isVisible());
}

void MainPanelTest::stripsGoAboveOrBelowTheListingOrAway() {
    ListingPanel* listing = m_panel->listing();
    // With both below, the search panel sits next to the listing and the type strip goes outside
    // it.
    m_panel->placeTypes(PanelPlace::Bottom);
    m_panel->placeSearch(PanelPlace::Bottom);
    QVERIFY(m_panel->typeStrip()->isVisible());
    QVERIFY(m_panel->searchPanel()->isVisible());
    QCOMPARE(stackIndex(m_panel->searchPanel()), stackIndex(listing) + 1);
    QCOMPARE(stackIndex(m_panel->typeStrip()), stackIndex(m_panel->searchPanel()) + 1);

    // Above, the order mirrors: the type strip is at the top of the stack and the search panel
    // sits directly over the listing.
    m_panel->placeTypes(PanelPlace::Top);
    m_panel->placeSearch(PanelPlace::Top);
    QCOMPARE(stackIndex(m_panel->typeStrip()), 0);
    QCOMPARE(stackIndex(m_panel->searchPanel()), stackIndex(listing) - 1);

    m_panel->placeSearch(PanelPlace::Hidden);
    QVERIFY(!m_panel->searchPanel()->isVisible());
}

void MainPanelTest::columnWidthsAreKeptAtLeast100() {
    PanelSetup panels;
    // A width of 40 is below the minimum and must come back as at least 100.
    panels.CanalPanelWidth = 40;
    panels.TypePanelWidth = 160;
    m_panel->restoreColumnWidths(panels);
    m_panel->placeChannelColumn(PanelPlace::Left);
    PanelSetup saved;
    // Negative values show whether save wrote each field at all.
    saved.CanalPanelWidth = -1;
    saved.TypePanelWidth = -1;
    m_panel->saveColumnWidths(saved);
    QVERIFY(saved.CanalPanelWidth >= 100);
    QCOMPARE(saved.TypePanelWidth, -1); // a hidden column keeps its saved width
}

QTEST_MAIN(MainPanelTest)
#include "MainPanelTest.moc"
