// kanavo_window_shots FOLDER: the real window off screen at a fixed clock, saved as one PNG
// per state into FOLDER. Two runs, before and after a change that must not alter the
// window's look, are compared pixel for pixel (compare -metric AE a.png b.png null:).
#include "WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWheelEvent>

#include <cstdio>
#include <functional>

using namespace kanavo;

namespace {

// Renders the main window once per entry of a fixed table and saves each rendering as NAME.png in
// the folder given on the command line. Each Shot names its file, sets how many channels the
// sample week gets, may supply the settings file's text, and may carry an action run on the
// started window. Every shot gets a fresh WindowHarness, so folder, settings, clock and window
// never carry over, and the mouse is moved away first so hover-scrolling starts only when an
// action asks for it. Failed starts and failed saves are reported and counted, the run goes on,
// and the exit code is 1 when any shot failed.
struct Shot {
    const char* name;
    int channels = 6;
    const char* settings = nullptr; // the settings file, or none
    std::function<void(test::WindowHarness&)> action;
};

// The point (20, 40) of the list's parent is taken to global coordinates and back into the list's
// own, so both positions of the event agree; a notch is -120 on the vertical angle delta, so two
// notches send (0, -240), which Qt treats as scrolling down.
void turnWheel(TTarnList* list, int notches) {
    const QPointF mouse = list->parentWidget()->mapToGlobal(QPointF(20, 40));
    QWheelEvent wheel(list->mapFromGlobal(mouse), mouse, QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
}

// Rests the mouse on a scroll button until its list has reached the end.
void hoverToTheEnd(test::WindowHarness& w, const char* button) {
    auto* scroll = w.child<TTarnGlyphButton>(button);
    QTest::mouseMove(scroll, scroll->rect().center());
    QElapsedTimer waited;
    waited.start();
    // Stops as soon as the button hides or after 20 s, each turn waiting one 25 ms tick; three
    // more ticks follow so the shot shows the last step drawn.
    while (scroll->isVisible() && waited.elapsed() < 20000) {
        w.tick();
    }
    w.tick(3);
}

// Settings text in INI form with CRLF line ends; the first alarm falls 15 minutes after the
// harness's fixed clock, the others on the following days.
const char* const kAlarms = "[Setup alarm]\r\nAlarm=1\r\nAlarm count=3\r\n"
                            "Alarm1time=09.12.2026 20:45\r\nAlarm1canal=Первый канал\r\n"
                            "Alarm1description=Вечерний фильм\r\nAlarm1Type=1\r\n"
                            "Alarm2time=10.12.2026 08:00\r\nAlarm2canal=Россия\r\n"
                            "Alarm2description=Утренние новости\r\nAlarm2Type=0\r\n"
                            "Alarm3time=11.12.2026 21:00\r\nAlarm3canal=Закрытый канал\r\n"
                            "Alarm3description=Концерт\r\nAlarm3Type=8\r\n";

const char* const kColumns = "[Setup panel]\r\nfastcanal=3\r\ntypesext=4\r\npanelsearch=2\r\n";

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform plugin is chosen then; a platform the
    // caller already chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Checked after QApplication is built, because it takes its own options out of argc and argv
    // first.
    if (argc != 2) {
        std::fputs("usage: kanavo_window_shots FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // child() ends the whole run with qFatal when an object name is not found, so a missing widget
    // stops every shot rather than saving a wrong picture.
    const Shot shots[] = {
        {"now", 6, nullptr, nullptr},
        {"channel-day", 6, nullptr,
         [](test::WindowHarness& w) {
             QTest::mouseClick(w.child<TTarnGlyphButton>("ButtonDay2"), Qt::LeftButton);
         }},
        {"all-channels-day", 6, nullptr,
         [](test::WindowHarness& w) {
             QTest::mouseClick(w.child<QPushButton>("SearchDay"), Qt::LeftButton);
         }},
        {"channel-week", 6, nullptr,
         [](test::WindowHarness& w) {
             QTest::mouseClick(w.child<QPushButton>("SearchCan"), Qt::LeftButton);
         }},
        {"skin-2", 6, nullptr, [](test::WindowHarness& w) { w.child<QAction>("MenuSetupSkin1")->trigger(); }},
        {"wheel-scrolled", 6, nullptr,
         [](test::WindowHarness& w) {
             QTest::mouseClick(w.child<QPushButton>("SearchDay"), Qt::LeftButton);
             turnWheel(w.listing(), 2);
         }},
        {"hover-scrolled", 6, nullptr,
         [](test::WindowHarness& w) {
             QTest::mouseClick(w.child<QPushButton>("SearchCan"), Qt::LeftButton);
             hoverToTheEnd(w, "ButtonTVDown");
         }},
        {"alarm-list", 6, kAlarms,
         [](test::WindowHarness& w) { w.child<QAction>("MenuViewAlarmAll")->trigger(); }},
        {"columns", 40, kColumns, nullptr},
        {"many-channels", 120, nullptr, nullptr},
        {"many-channels-skin-2", 120, nullptr,
         [](test::WindowHarness& w) { w.child<QAction>("MenuSetupSkin1")->trigger(); }},
        {"fast-strip-scrolled", 120, nullptr,
         [](test::WindowHarness& w) { hoverToTheEnd(w, "ButtonFastRight"); }},
    };
    int failed = 0;
    for (const Shot& shot : shots) {
        // The mouse where no window is, so that no scroll button starts under it.
        QCursor::setPos(QPoint(5000, 5000));
        test::WindowHarness w;
        // Replaces the six-channel week the harness constructor already wrote.
        w.writeWeek(shot.channels);
        if (shot.settings != nullptr) {
            w.writeSettings(shot.settings);
        }
        if (!w.start()) {
            std::fprintf(stderr, "%s: the window did not come up\n", shot.name);
            ++failed;
            continue;
        }
        w.tick(3);
        if (shot.action) {
            shot.action(w);
        }
        w.tick(3);
        const QString file = folder.filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        if (!w.form->grab().save(file)) {
            std::fprintf(stderr, "%s: not saved\n", qPrintable(file));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
