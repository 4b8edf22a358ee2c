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

class FastChannelStripTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aRowWiderThanItsWindowScrollsToItsEnd();
    void aWindowWiderThanTheRowShowsItWholeWithoutArrows();
    void aButtonSaysWhichChannel();

private:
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
    m_driver->addUnit(*m_strip);
    m_strip->applySkin(m_skin);
    std::vector<WeekChannel> channels;
    for (int i = 0; i < 25; ++i) {
        channels.push_back({"Channel " + std::to_string(i), i + 1, i});
    }
    m_strip->setChannels(channels, m_skin, false);
    m_strip->resize(400, m_strip->height());
    m_strip->show();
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

    QTest::mouseMove(right, right->rect().center());
    QCOMPARE(m_driver->direction(), ScrollDirection::FastRight);
    QVERIFY(left->isVisible());
    for (int ticks = 0; m_driver->direction() != ScrollDirection::None && ticks < 10000; ++ticks) {
        m_driver->tick();
    }
    QCOMPARE(row->x(), window->width() - row->width());
    QVERIFY(!right->isVisible());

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
    for (int ticks = 0; ticks < 5; ++ticks) {
        m_driver->tick();
    }
    QVERIFY(row->x() < 0);
    m_strip->resize(row->width() + 200, m_strip->height());
    QCOMPARE(row->x(), 0);
    QVERIFY(!part<TTarnGlyphButton>("ButtonFastLeft")->isVisible());
    QVERIFY(!right->isVisible());
}

void FastChannelStripTest::aButtonSaysWhichChannel() {
    QSignalSpy clicked(m_strip.get(), &FastChannelStrip::channelClicked);
    QTest::mouseClick(part<QToolButton>("FastCanal3"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.front().front().toInt(), 3);
}

QTEST_MAIN(FastChannelStripTest)
#include "FastChannelStripTest.moc"
