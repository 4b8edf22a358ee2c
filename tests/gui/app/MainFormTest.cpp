// The real main window: what a person sees after each command, read from the listing and
// its heading.
#include "WindowHarness.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

using namespace kanavo;

// Each private slot below is one test that QTEST_MAIN runs with init before it and cleanup after
// it, so every test drives a fresh harness; only m_shotTaken outlives a test, because one object
// serves the whole run.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnNowWhenTheWeekHoldsToday();
    void opensOnMondayOtherwise();
    void everyCommandShowsItsView();
    void typeFilterHidesAndRestores();
    void searchRunsByEnterAndByButton();
    void arrowKeysStepTheChannel();
    void theWindowsKeysComeBeforeTheFocusedControl();
    void closeSavesAndAsksOnlyWhenConfirmQuit();
    void secondBuiltInSkinHasSmallFastChannels();
    void bannerClickOpensItsAddress();
    void bannerOpensWebAddressesOnly_data();
    void bannerOpensWebAddressesOnly();
    void checkedDayItemStaysCheckedWhenChosenAgain();
    void sideListsShowTheirNames();
    void listHintsWrapWithinTheirList();
    void wheelScrollsByWholeNotches();
    void pageKeysScrollTheListing();
    void minimisedStartIsRestoredToItsSavedPlace();
    void savedBoundsOpenOnTheScreen_data();
    void savedBoundsOpenOnTheScreen();
    void raisingKeepsAMaximisedWindowMaximised();

private:
    // Starts the harness's window and fails the test if it does not start; every test calls this
    // before looking at the form.
    void start() {
        QVERIFY(w->start());
        // For a person checking the look: KANAVO_SCREENSHOT=FILE.png saves the first window.
        if (const QByteArray file = qgetenv("KANAVO_SCREENSHOT"); !file.isEmpty() && !m_shotTaken) {
            // The flag takes the result of saving, so a failed save lets a later start try again,
            // and once one picture is saved no later test in the run saves another.
            m_shotTaken = w->form->grab().save(QString::fromLocal8Bit(file));
        }
    }
    // These forward to the harness so that test bodies read as what a person sees: a named child
    // widget, the heading text, the listing and the channel shown.
    template <typename T> T* child(const char* name) { return w->child<T>(name); }
    QString heading() { return w->heading(); }
    TTarnList* listing() { return w->listing(); }
    QString channelShown() { return w->channelShown(); }

    std::unique_ptr<test::WindowHarness> w;
    bool m_shotTaken = false;
};

void MainFormTest::init() {
    w = std::make_unique<test::WindowHarness>();
}

void MainFormTest::cleanup() {
    w.reset();
}

void MainFormTest::opensOnNowWhenTheWeekHoldsToday() {
    start();
    // With the harness's own clock the week holds today, so the window opens on the "now" view,
    // day button 8, over all channels.
    QCOMPARE(heading(), QStringLiteral("Программа передач, идущих по всем каналам сейчас, 09.12.2026 года."));
    QVERIFY(child<TTarnGlyphButton>("ButtonDay8")->isVisible());
    QVERIFY(child<TTarnGlyphButton>("ButtonDay8")->Down());
    QVERIFY(listing()->Lines4().size() >= 1);
    QCOMPARE(channelShown(), QStringLiteral("Все каналы"));
    QVERIFY(w->messages.shown.isEmpty());
}

void MainFormTest::opensOnMondayOtherwise() {
    // Noon on 16.12.2026 lies outside the week, so the window falls back to its first day: Monday
    // 07.12.2026, on the first channel, and the "now" commands are hidden.
    w->clock.value = encodeDate(2026, 12, 16) + encodeTime(12, 0);
    start();
    QCOMPARE(heading(),
             QStringLiteral("Программа передач канала Первый канал на понедельник, 07.12.2026 года."));
    QVERIFY(!child<TTarnGlyphButton>("ButtonDay8")->isVisible());
    QVERIFY(!child<QAction>("MenuViewDay8")->isVisible());
    QVERIFY(child<QAction>("MenuViewDay0")->isChecked());
}

void MainFormTest::everyCommandShowsItsView() {
    start();
    // Day buttons count from Monday as 0: button 2 is 07.12 + 2 = 09.12, Wednesday, and menu item
    // 3 below is Thursday 10.12; choosing a day releases the "now" button.
    QTest::mouseClick(child<TTarnGlyphButton>("ButtonDay2"), Qt::LeftButton);
    QCOMPARE(heading(), QStringLiteral("Программа передач канала Первый канал на среду, 09.12.2026 года."));
    QVERIFY(child<TTarnGlyphButton>("ButtonDay2")->Down());
    QVERIFY(!child<TTarnGlyphButton>("ButtonDay8")->Down());

    child<QAction>("MenuViewDay3")->trigger();
    QVERIFY(heading().contains(QStringLiteral("на четверг, 10.12.2026")));
    QVERIFY(child<QAction>("MenuViewDay3")->isChecked());

    // Channel commands index the same channel order from 0: the channel menu's item 1 is Россия,
    // the view menu's item 2 is НТВ, and fast button 3 is Культура; each keeps the day already
    // chosen.
    child<QMenu>("MenuCanal")->actions().at(1)->trigger();
    QCOMPARE(channelShown(), QStringLiteral("Россия"));
    QVERIFY(heading().contains(QStringLiteral("канала Россия на четверг")));

    child<QMenu>("MenuViewCanal")->actions().at(2)->trigger();
    QCOMPARE(channelShown(), QStringLiteral("НТВ"));

    QTest::mouseClick(child<QToolButton>("FastCanal3"), Qt::LeftButton);
    QCOMPARE(channelShown(), QStringLiteral("Культура"));
    QVERIFY(listing()->Lines4().size() > 5);
    QCOMPARE(listing()->ImageIndex1(0), -1);
}

void MainFormTest::typeFilterHidesAndRestores() {
    start();
    QTest::mouseClick(child<TTarnGlyphButton>("ButtonDay1"), Qt::LeftButton);
    // The full count of the day's rows is taken first so the filter can be shown both to drop rows
    // and to bring all of them back.
    const auto count = listing()->Lines4().size();
    QTest::mouseClick(child<QToolButton>("TBItemType1"), Qt::LeftButton);
    // With the type 1 filter on, no remaining row has image index 0 in that column.
    for (int i = 0; i < listing()->Lines4().size(); ++i) {
        QVERIFY(listing()->ImageIndex4(i) != 0);
    }
    QVERIFY(listing()->Lines4().size() < count);
    child<QAction>("MenuViewTypeNone")->trigger();
    QCOMPARE(listing()->Lines4().size(), 0);
    child<QAction>("MenuViewTypeAll")->trigger();
    QCOMPARE(listing()->Lines4().size(), count);
}

void MainFormTest::searchRunsByEnterAndByButton() {
    start();
    auto* field = child<QLineEdit>("SearchText");
    field->setFocus();
    field->setText(QStringLiteral("новости"));
    // Enter in the field runs the search over every channel and the whole week; each result row
    // carries a ", " in its first column.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(heading(), QStringLiteral("Поиск программ передач на всех каналах на всю неделю."));
    QVERIFY(listing()->Lines1().size() > 0);
    QVERIFY(listing()->Lines1().at(0).contains(QStringLiteral(", ")));

    // After a search, the two buttons narrow to the current channel for the week and to all
    // channels for the day.
    QTest::mouseClick(child<QPushButton>("SearchCan"), Qt::LeftButton);
    QCOMPARE(heading(), QStringLiteral("Программа передач канала Первый канал на неделю."));
    QTest::mouseClick(child<QPushButton>("SearchDay"), Qt::LeftButton);
    // Still from the "now" view: today's broadcast day.
    QCOMPARE(heading(), QStringLiteral("Программа передач всех каналов на сегодня."));
}

void MainFormTest::arrowKeysStepTheChannel() {
    w->clock.value = encodeDate(2026, 12, 16) + encodeTime(12, 0); // Monday view, first channel
    start();
    QTest::keyClick(w->form.get(), Qt::Key_Right);
    QCOMPARE(channelShown(), QStringLiteral("Россия"));
    // From Россия one Left returns to the first channel, and a second steps past it, so the shown
    // channel is neither of the two and the heading follows it.
    QTest::keyClick(w->form.get(), Qt::Key_Left);
    QTest::keyClick(w->form.get(), Qt::Key_Left);
    QVERIFY(heading().contains(channelShown()));
    QVERIFY(channelShown() != QStringLiteral("Первый канал") && channelShown() != QStringLiteral("Россия"));
}

void MainFormTest::theWindowsKeysComeBeforeTheFocusedControl() {
    w->clock.value = encodeDate(2026, 12, 16) + encodeTime(12, 0); // Monday view, first channel
    start();
    // A focused button would move the focus with the arrows.
    auto* button = child<QPushButton>("SearchCan");
    button->setFocus();
    // The window takes the arrow before the focused button does: the channel steps and the focus
    // stays on the button.
    QTest::keyClick(button, Qt::Key_Right);
    QCOMPARE(channelShown(), QStringLiteral("Россия"));
    QVERIFY(button->hasFocus());
    // Shift with the arrow also steps the channel, from Россия to НТВ.
    QTest::keyClick(button, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(channelShown(), QStringLiteral("НТВ"));
    // The search field keeps its cursor keys.
    auto* field = child<QLineEdit>("SearchText");
    field->setFocus();
    field->setText(QStringLiteral("новости"));
    QTest::keyClick(field, Qt::Key_Left);
    // Setting the text leaves the cursor after its 7 letters; Left moves it to 6 and the channel
    // does not change.
    QCOMPARE(field->cursorPosition(), 6);
    QCOMPARE(channelShown(), QStringLiteral("НТВ"));
}

void MainFormTest::closeSavesAndAsksOnlyWhenConfirmQuit() {
    start();
    const auto file = w->settingsFile();
    // With the question answered "no" the window stays open, yet the settings file is already on
    // disk and the question was asked exactly once.
    w->messages.answer = false;
    w->form->close();
    QVERIFY(w->form->isVisible());
    QVERIFY(std::filesystem::exists(file));
    QCOMPARE(w->messages.shown, QStringList{QStringLiteral("Вы действительно хотите выйти из программы?")});

    w->form.reset();
    w->messages.shown.clear();
    // Settings written with CRLF line ends are read too; with Confirm quit=0 the close goes
    // through without any message.
    w->writeSettings("[Setup option]\r\nConfirm quit=0\r\n");
    start();
    w->form->close();
    QVERIFY(!w->form->isVisible());
    QVERIFY(w->messages.shown.isEmpty());
}

void MainFormTest::secondBuiltInSkinHasSmallFastChannels() {
    // 120 channels give fast buttons FastCanal0 to FastCanal119.
    w->writeWeek(120); // more 24-pixel buttons than any screen is wide
    start();
    // The first built-in skin shows 32-pixel channel icons; switching to skin 1 makes them 24
    // pixels, hides both scroll arrows and moves the check mark between the two skin items.
    const QSize large = child<QToolButton>("FastCanal0")->iconSize();
    QCOMPARE(large, QSize(32, 32));
    child<QAction>("MenuSetupSkin1")->trigger();
    QCOMPARE(child<QToolButton>("FastCanal0")->iconSize(), QSize(24, 24));
    QVERIFY(!child<TTarnGlyphButton>("ButtonFastLeft")->isVisible());
    QVERIFY(!child<TTarnGlyphButton>("ButtonFastRight")->isVisible());
    QVERIFY(child<QAction>("MenuSetupSkin1")->isChecked());
    QVERIFY(!child<QAction>("MenuSetupSkin0")->isChecked());
    // The toolbar fills the strip; what does not fit is behind the chevron, one item each.
    auto* more = child<QToolButton>("FastCanalMore");
    QVERIFY(more->isVisible());
    QVERIFY(!child<QToolButton>("FastCanal119")->isVisible());
    // The last hidden menu entry stands for the last channel: it bears that button's tooltip, and
    // triggering it shows that channel.
    const auto hidden = more->menu()->actions();
    QVERIFY(!hidden.isEmpty());
    QCOMPARE(hidden.back()->text(), child<QToolButton>("FastCanal119")->toolTip());
    hidden.back()->trigger();
    QCOMPARE(channelShown(), child<QToolButton>("FastCanal119")->toolTip());
}

void MainFormTest::bannerClickOpensItsAddress() {
    start();
    QLabel* banner = w->banner();
    QVERIFY(banner != nullptr);
    QTest::mouseClick(banner, Qt::LeftButton);
    // The click goes to the harness's list of opened addresses, so exactly one valid address is
    // recorded for the banner of the default week.
    QCOMPARE(w->opened.size(), std::size_t{1});
    QVERIFY(w->opened.front().isValid());
}

void MainFormTest::bannerOpensWebAddressesOnly_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: nothing opens
    QTest::newRow("web page") << "http://example.com/tv"
                              << "http://example.com/tv";
    QTest::newRow("secure page") << "https://example.com/"
                                 << "https://example.com/";
    QTest::newRow("without a scheme") << "www.example.com"
                                      << "http://www.example.com";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("local path") << "/usr/bin/xterm"
                                << "";
    QTest::newRow("other scheme") << "mailto:someone@example.com"
                                  << "";
}

void MainFormTest::bannerOpensWebAddressesOnly() {
    QFETCH(QString, address);
    QFETCH(QString, opened);
    w->writeWeek(6, address.toStdString());
    start();
    QLabel* banner = w->banner();
    QVERIFY(banner != nullptr);
    QTest::mouseClick(banner, Qt::LeftButton);
    // An empty expected address means the opened list must stay empty; otherwise exactly one
    // address opens, compared as text.
    if (opened.isEmpty()) {
        QVERIFY(w->opened.empty());
    } else {
        QCOMPARE(w->opened.size(), std::size_t{1});
        QCOMPARE(w->opened.front().toString(), opened);
    }
}

void MainFormTest::checkedDayItemStaysCheckedWhenChosenAgain() {
    start();
    QAction* now = child<QAction>("MenuViewDay8");
    QVERIFY(now->isChecked());
    now->trigger(); // a checkable item toggles itself before the command runs
    QVERIFY(now->isChecked());
    // The day button stays down too, so the menu and the buttons keep showing the same view.
    QVERIFY(child<TTarnGlyphButton>("ButtonDay8")->Down());
}

void MainFormTest::sideListsShowTheirNames() {
    start();
    for (const char* name : {"TarnList1", "TarnList2"}) {
        const TTarnList* list = child<TTarnList>(name);
        // The side lists give no width to their three columns, so the sum of the widths must be 0.
        QCOMPARE(list->Col1Width() + list->Col2Width() + list->Col3Width(), 0);
    }
}

void MainFormTest::listHintsWrapWithinTheirList() {
    // A hint on one line runs past the window's edge with a long title.
    start();
    for (const char* name : {"TarnList1", "TarnList2", "TarnList3"}) {
        const TTarnList* list = child<TTarnList>(name);
        // Each list shows hints and keeps ShowHintLine off; the list's name labels a failure.
        QVERIFY2(list->ShowHint() && !list->ShowHintLine(), name);
    }
}

void MainFormTest::wheelScrollsByWholeNotches() {
    start();
    QTest::mouseClick(child<QPushButton>("SearchDay"), Qt::LeftButton); // every channel: a long list
    TTarnList* list = listing();
    // The mouse rests at one place on the screen while the list moves under it.
    const QPointF mouse = list->parentWidget()->mapToGlobal(QPointF(20, 40));
    const auto turn = [list, mouse](int delta) {
        QWheelEvent wheel(list->mapFromGlobal(mouse), mouse, QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };
    // Notches of +120 roll the list back up to its top, where y is 0.
    while (list->y() < 0) {
        turn(120);
    }
    // One whole notch of 120 moves three rows; -60 alone moves nothing, the second -60 completes
    // the notch, a zero delta moves nothing, -240 moves six rows and +120 moves three back, ending
    // at y = -2 * rows3.
    const int rows3 = 3 * list->ItemHeight();
    turn(-60); // half a notch from a touchpad
    QCOMPARE(list->y(), 0);
    turn(-60);
    QCOMPARE(list->y(), -rows3);
    turn(0); // a sideways swipe
    QCOMPARE(list->y(), -rows3);
    turn(-240);
    QCOMPARE(list->y(), -3 * rows3);
    turn(120);
    QCOMPARE(list->y(), -2 * rows3);
    // The row now under the mouse is the one highlighted.
    QCOMPARE(list->GetItemIndex(), (40 - list->y() - 2) / list->ItemHeight());
}

void MainFormTest::pageKeysScrollTheListing() {
    start();
    QTest::mouseClick(child<QPushButton>("SearchDay"), Qt::LeftButton); // every channel: a long list
    TTarnList* list = listing();
    QWidget* panel = list->parentWidget();
    // A page is one row less than fits in the panel: a panel 400 high with rows of 20 holds 20
    // rows, so a page is 19 * 20 = 380.
    const int page = (panel->height() / list->ItemHeight() - 1) * list->ItemHeight();
    // The lowest y the list can take puts its last row at the panel's bottom; the list must be
    // longer than two pages so the first PageDown steps are not cut short by it.
    const int bottom = panel->height() - list->height() - 1;
    QVERIFY(bottom < -2 * page);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int y;
    } steps[] = {
        {Qt::Key_Home, Qt::NoModifier, 0},          {Qt::Key_PageUp, Qt::NoModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, -page},  {Qt::Key_PageDown, Qt::NoModifier, -2 * page},
        {Qt::Key_PageUp, Qt::NoModifier, -page},    {Qt::Key_End, Qt::ControlModifier, bottom},
        {Qt::Key_PageDown, Qt::NoModifier, bottom}, {Qt::Key_PageUp, Qt::NoModifier, bottom + page},
        {Qt::Key_Home, Qt::ControlModifier, 0},
    };
    // The steps run in order, each from where the last left the list: PageUp at the top and
    // PageDown at the bottom stay put.
    for (const auto& step : steps) {
        QTest::keyClick(w->form.get(), step.key, step.modifiers);
        QCOMPARE(list->y(), step.y);
        w->tick(); // the timer's clamp keeps the list where the key put it
        QCOMPARE(list->y(), step.y);
        // The up arrow shows only when the list is scrolled below its top, the down arrow only
        // while it can still go lower.
        QCOMPARE(child<TTarnGlyphButton>("ButtonTVUp")->isVisible(), step.y < 0);
        QCOMPARE(child<TTarnGlyphButton>("ButtonTVDown")->isVisible(), step.y > bottom);
    }
    // The search field keeps Home and End for its cursor.
    auto* field = child<QLineEdit>("SearchText");
    field->setFocus();
    field->setText(QStringLiteral("новости"));
    // Home in the field moves its cursor to 0; the list is already at 0 from the last step, while
    // PageDown from the field still pages the listing.
    QTest::keyClick(field, Qt::Key_Home);
    QCOMPARE(field->cursorPosition(), 0);
    QCOMPARE(list->y(), 0);
    QTest::keyClick(field, Qt::Key_PageDown);
    QCOMPARE(list->y(), -page);
}

void MainFormTest::minimisedStartIsRestoredToItsSavedPlace() {
    w->writeSettings("[Setup option]\nLoad minimized=1\n"
                     "[Form position]\nLeft=120\nTop=80\nWidth=600\nHeight=400\nMaximize=0\n");
    start();
    // A minimised start does not open at the saved place: the window first sits near ParkedLeft.
    QVERIFY(w->form->geometry().x() < ParkedLeft + 100);
    w->tick(3); // the first tick minimises the window
    QVERIFY(w->form->isMinimized());
    // Restoring is asynchronous in the window system, so the saved bounds 120, 80, 600 by 400 are
    // waited for.
    w->form->showNormal();
    QTRY_COMPARE(w->form->geometry(), QRect(120, 80, 600, 400));
}

void MainFormTest::savedBoundsOpenOnTheScreen_data() {
    QTest::addColumn<QByteArray>("bounds");
    // Each row has bounds far off every screen or sizes at the int maximum, where left plus width
    // cannot be held in an int.
    QTest::newRow("the largest size") << QByteArray("Left=0\nTop=0\nWidth=2147483647\nHeight=2147483647\n");
    QTest::newRow("left of every screen") << QByteArray("Left=-5000\nTop=80\nWidth=500\nHeight=400\n");
    QTest::newRow("both") << QByteArray("Left=-5000\nTop=-5000\nWidth=2147483647\nHeight=2147483647\n");
    QTest::newRow("the largest corner")
        << QByteArray("Left=2147483647\nTop=2147483647\nWidth=500\nHeight=400\n");
}

void MainFormTest::savedBoundsOpenOnTheScreen() {
    QFETCH(QByteArray, bounds);
    w->writeSettings(("[Form position]\n" + bounds + "Maximize=0\n").constData());
    w->keepSavedBounds = true;
    start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect window = w->form->geometry();
    // The window must overlap the primary screen's free area, fit inside it, and paint its first
    // listing.
    QVERIFY2(window.intersects(screen), qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
    QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
    QVERIFY(w->form->paintFirstListing());
}

void MainFormTest::raisingKeepsAMaximisedWindowMaximised() {
    start();
    w->form->showMaximized();
    QTRY_VERIFY(w->form->isMaximized());
    w->form->showMinimized();
    QTRY_VERIFY(w->form->isMinimized());
    // Raising must not turn the maximised state into a normal window.
    w->form->bringToFront(); // a second copy was started
    QTRY_VERIFY(!w->form->isMinimized());
    QVERIFY(w->form->isMaximized());
    // After the harness stops, the saved settings still record the window as maximised, though it
    // was minimised in between.
    w->stop();
    QVERIFY(test::readText(w->settingsFile()).find("Maximize=1") != std::string::npos);
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
