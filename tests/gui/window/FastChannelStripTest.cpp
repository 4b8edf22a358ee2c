// The fast-channel strip in its one-row mode: a row wider than its window scrolls between
// the arrows while the mouse rests on them, and stops at either end.
#include "FastChannelStrip.h"
#include "ScrollDriver.h"
#include "TarnGlyphButton.h"
#include "WindowSkin.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kanavo;

// Qt Test runs init before every test slot and cleanup after it, so each test starts from a fresh
// strip scrolled to its left end.
class FastChannelStripTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aRowWiderThanItsWindowScrollsToItsEnd();
    void aWindowWiderThanTheRowShowsItWholeWithoutArrows();
    void aButtonSaysWhichChannel();
    void theChannelOnShowScrollsIntoItsWindow();

private:
    // Finds a child by object name. A missing part stops the whole run with qFatal instead of
    // failing only the current test, because every check that follows would otherwise dereference
    // null.
    template <typename T> T* part(const char* name) {
        T* found = m_strip->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no part %s", name);
        }
        return found;
    }

    WindowSkin m_skin;
    std::unique_ptr<ScrollDriver> m_driver;
    std::unique_ptr<FastChannelStrip> m_strip;
};

void FastChannelStripTest::init() {
    m_skin.load(0); // the one-row strip
    m_driver = std::make_unique<ScrollDriver>();
    m_strip = std::make_unique<FastChannelStrip>(*m_driver);
    // Registering the strip lets the driver's tick move it and clamp it.
    m_driver->addUnit(*m_strip);
    m_strip->applySkin(m_skin);
    std::vector<WeekChannel> channels;
    // Twenty-five buttons make the row far wider than the 400-pixel window set below, so both ends
    // can be reached by scrolling.
    for (int i = 0; i < 25; ++i) {
        channels.push_back({"Channel " + std::to_string(i), i + 1, i});
    }
    m_strip->setChannels(channels, m_skin, false);
    // Only the width changes. Keeping the strip's own height keeps the one-row layout.
    m_strip->resize(400, m_strip->height());
    m_strip->show();
    // Waiting until the window is exposed settles geometry and visibility before any test reads
    // them.
    QVERIFY(QTest::qWaitForWindowExposed(m_strip.get()));
}

void FastChannelStripTest::cleanup() {
    m_strip.reset();
    m_driver.reset();
}

void FastChannelStripTest::aRowWiderThanItsWindowScrollsToItsEnd() {
    auto* row = part<QWidget>("ToolbarFastCanal");
    auto* window = part<QWidget>("PanelFastSel");
    auto* left = part<TTarnGlyphButton>("ButtonFastLeft");
    auto* right = part<TTarnGlyphButton>("ButtonFastRight");
    QVERIFY(row->width() > window->width());
    QCOMPARE(row->x(), 0);
    QVERIFY(right->isVisible());
    QVERIFY(!left->isVisible());

    // Hovering alone sets the direction, with no tick yet. Leaving the left end at once shows the
    // left arrow.
    QTest::mouseMove(right, right->rect().center());
    QCOMPARE(m_driver->direction(), ScrollDirection::FastRight);
    QVERIFY(left->isVisible());
    // Ticks run until the driver drops to None at the limit. The 10000 cap ends a run that never
    // gets there instead of hanging.
    for (int ticks = 0; m_driver->direction() != ScrollDirection::None && ticks < 10000; ++ticks) {
        m_driver->tick();
    }
    // At the right end the row's right edge meets the window's. For example, a 1000-pixel row in a
    // 300-pixel window stops at x = 300 - 1000 = -700.
    QCOMPARE(row->x(), window->width() - row->width());
    QVERIFY(!right->isVisible());

    // Hovering the other arrow reverses the direction, and the row runs back until x is 0.
    QTest::mouseMove(left, left->rect().center());
    for (int ticks = 0; m_driver->direction() != ScrollDirection::None && ticks < 10000; ++ticks) {
        m_driver->tick();
    }
    QCOMPARE(row->x(), 0);
    QVERIFY(!left->isVisible());
}

void FastChannelStripTest::aWindowWiderThanTheRowShowsItWholeWithoutArrows() {
    auto* row = part<QWidget>("ToolbarFastCanal");
    auto* right = part<TTarnGlyphButton>("ButtonFastRight");
    QTest::mouseMove(right, right->rect().center());
    // Five ticks move the row only part of the way, so it is left mid-scroll.
    for (int ticks = 0; ticks < 5; ++ticks) {
        m_driver->tick();
    }
    QVERIFY(row->x() < 0);
    // Making the window wider than the row pulls it back to 0 and hides both arrows, even though
    // the hover set a direction.
    m_strip->resize(row->width() + 200, m_strip->height());
    QCOMPARE(row->x(), 0);
    QVERIFY(!part<TTarnGlyphButton>("ButtonFastLeft")->isVisible());
    QVERIFY(!right->isVisible());
}

void FastChannelStripTest::aButtonSaysWhichChannel() {
    QSignalSpy clicked(m_strip.get(), &FastChannelStrip::channelClicked);
    QTest::mouseClick(part<QToolButton>("FastCanal3"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The first front() is the first emission and the second is its first argument, the index of
    // the clicked button.
    QCOMPARE(clicked.front().front().toInt(), 3);
}

void FastChannelStripTest::theChannelOnShowScrollsIntoItsWindow() {
    auto* row = part<QWidget>("ToolbarFastCanal");
    auto* window = part<QWidget>("PanelFastSel");
    auto* left = part<TTarnGlyphButton>("ButtonFastLeft");
    auto* right = part<TTarnGlyphButton>("ButtonFastRight");
    // Maps a button's rectangle into window coordinates by adding the row's offset. The channel
    // counts as shown only if the whole button fits inside the window.
    const auto shown = [&](int index) {
        const QRect button = part<QToolButton>(("FastCanal" + std::to_string(index)).c_str())->geometry();
        return QRect(0, 0, window->width(), window->height()).contains(button.translated(row->pos()));
    };
    // Far to the right, back to the left, one already in view, the two ends.
    for (const int index : {20, 2, 3, 24, 0, 12}) {
        m_strip->showChannel(index);
        QVERIFY2(shown(index), qPrintable(QStringLiteral("channel %1").arg(index)));
        // The left arrow shows exactly when part of the row is scrolled off to the left.
        QCOMPARE(left->isVisible(), row->x() < 0);
        // The right arrow is checked only while the row overflows on the right. When it does not,
        // the test makes no claim about it.
        if (row->x() + row->width() > window->width()) {
            QVERIFY(right->isVisible());
        }
    }
    // A narrower window keeps it in view.
    m_strip->resize(250, m_strip->height());
    QVERIFY(shown(12));
    // The strip stays where the mouse scrolled it until another channel is shown.
    QTest::mouseMove(right, right->rect().center());
    for (int ticks = 0; ticks < 40; ++ticks) {
        m_driver->tick();
    }
    // Forty ticks to the right carry channel 12 out of the 250-pixel window.
    QVERIFY(!shown(12));
    m_strip->showChannel(12);
    // Asking for the channel already on show counts as no change, so the strip stays where the
    // mouse left it.
    QVERIFY(!shown(12));
}

QTEST_MAIN(FastChannelStripTest)
#include "FastChannelStripTest.moc"
