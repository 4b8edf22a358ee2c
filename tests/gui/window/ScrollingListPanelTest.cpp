// A clipping panel with its list and scroll buttons, driven tick by tick: the hover
// scrolling, the held button, the limits and the keys.
#include "ScrollingListPanel.h"
#include "ScrollDriver.h"
#include "TarnGlyphButton.h"
#include "TarnList.h"
#include "WindowSkin.h"
#include "base/FixedClock.h"

#include <QTest>

#include <memory>

using namespace kanavo;

class ScrollingListPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aShortListSitsAtTheTopWithoutButtons();
    void hoverScrollsByTheStepUntilTheBottom();
    void aHeldButtonScrollsTwiceAsFast();
    void keysMoveARowOnlyWhereTheListCanGo();

private:
    // PanelResize is called right after the lines are set, with no tick:
    // hoverScrollsByTheStepUntilTheBottom checks the down button's visibility straight after fill.
    void fill(int rows) {
        QStringList lines;
        for (int i = 0; i < rows; ++i) {
            lines << QStringLiteral("Передача %1").arg(i);
        }
        list()->setLines4(lines);
        m_panel->PanelResize();
    }
    TTarnList* list() { return m_panel->list(); }

    FixedClock m_clock;
    WindowSkin m_skin;
    std::unique_ptr<ScrollDriver> m_driver;
    std::unique_ptr<ScrollingListPanel> m_panel;
};

// Runs before each test, so each one starts from a new driver and panel with the list at the top.
// The panel is added to the driver so that driver ticks move it. The wait for exposure lets the
// later mouse events reach the buttons.
void ScrollingListPanelTest::init() {
    m_skin.load(0);
    m_driver = std::make_unique<ScrollDriver>();
    m_panel = std::make_unique<ScrollingListPanel>(*m_driver, ScrollDirection::TVUp, ScrollDirection::TVDown,
                                                   m_clock);
    m_panel->setTickShowsButtons(true);
    m_panel->applySkin(m_skin);
    m_driver->addUnit(*m_panel);
    m_panel->resize(300, 200);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

// The panel was given the driver by reference, so it is reset while that driver still exists.
void ScrollingListPanelTest::cleanup() {
    m_panel.reset();
    m_driver.reset();
}

// Three rows fit inside the 200-pixel panel, so one tick leaves the list at y 0 and shows neither
// button.
void ScrollingListPanelTest::aShortListSitsAtTheTopWithoutButtons() {
    fill(3);
    m_driver->tick();
    QCOMPARE(list()->y(), 0);
    QVERIFY(!m_panel->upButton()->isVisible());
    QVERIFY(!m_panel->downButton()->isVisible());
}

void ScrollingListPanelTest::hoverScrollsByTheStepUntilTheBottom() {
    fill(100);
    QVERIFY(m_panel->downButton()->isVisible());
    // Only moving the mouse over the down button, with no press, sets the scroll direction.
    QTest::mouseMove(m_panel->downButton(), m_panel->downButton()->rect().center());
    QCOMPARE(m_driver->direction(), ScrollDirection::TVDown);
    QVERIFY(m_panel->upButton()->isVisible());
    int ticks = 0;
    // The 10000-tick cap ends the test if the driver never stops. Each tick that still leaves the
    // direction down must move exactly kStep. The tick that ends the scrolling is not checked,
    // because it may move less to land on the limit.
    while (m_driver->direction() == ScrollDirection::TVDown && ticks < 10000) {
        const int before = list()->y();
        m_driver->tick();
        ++ticks;
        if (m_driver->direction() == ScrollDirection::TVDown) {
            QCOMPARE(list()->y(), before - ScrollDriver::kStep);
        }
    }
    QCOMPARE(m_driver->direction(), ScrollDirection::None);
    // The list's bottom stops one pixel above the panel's.
    QCOMPARE(list()->y(), m_panel->height() - list()->height() - 1);
    QVERIFY(!m_panel->downButton()->isVisible());
    QVERIFY(m_panel->upButton()->isVisible());
}

// One tick while pressed moves kHeldStep. After the release the mouse is still over the button, so
// the next tick moves only kStep, and y ends at -(kHeldStep + kStep).
void ScrollingListPanelTest::aHeldButtonScrollsTwiceAsFast() {
    fill(100);
    TTarnGlyphButton* down = m_panel->downButton();
    QTest::mouseMove(down, down->rect().center());
    QTest::mousePress(down, Qt::LeftButton, Qt::NoModifier, down->rect().center());
    m_driver->tick();
    QCOMPARE(list()->y(), -ScrollDriver::kHeldStep);
    QTest::mouseRelease(down, Qt::LeftButton, Qt::NoModifier, down->rect().center());
    m_driver->tick();
    QCOMPARE(list()->y(), -ScrollDriver::kHeldStep - ScrollDriver::kStep);
    // Leaving the button stops the scrolling.
    QTest::mouseMove(list(), QPoint(10, 60));
    QCOMPARE(m_driver->direction(), ScrollDirection::None);
}

// The first tick settles the buttons for the top position. The second tick runs before scrolling
// back up, after the list has left the top. The last scrollRows(-1) expects to move the list back
// to 0.
void ScrollingListPanelTest::keysMoveARowOnlyWhereTheListCanGo() {
    fill(100);
    m_driver->tick();
    m_panel->scrollRows(-1); // at the top: the up button is hidden
    QCOMPARE(list()->y(), 0);
    m_panel->scrollRows(1);
    QCOMPARE(list()->y(), -list()->ItemHeight());
    m_driver->tick();
    m_panel->scrollRows(-1);
    QCOMPARE(list()->y(), 0);
}

QTEST_MAIN(ScrollingListPanelTest)
#include "ScrollingListPanelTest.moc"
