// Reminders in the real window: marking by a click, the alarm list and its popup, the
// week question and the reminder at its time, with the reminder library recorded.
#include "WindowHarness.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

using namespace kanavo;

// init gives each slot a fresh WindowHarness and cleanup drops it, so settings, the clock and
// recorded calls never carry over from one test to the next.
class MainFormAlarmsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { w = std::make_unique<test::WindowHarness>(); }
    void cleanup() { w.reset(); }

    void clickMarksAndUnmarksAFutureProgramme();
    void popupDeletesOneOrAll();
    void popupDeletesTheReminderOfItsOwnChannel();
    void endTimeColumnComesBackAfterAnAlarmList();
    void weekQuestionIsAskedOnce();
    void weekQuestionYesAndTheFileMenuRunTheDownload();
    void dueReminderFiresOnceWithItsLogo();
    void reminderWithAlarmsOffIsDroppedSilently();
    void reminderTakesItsBellOffTheChannelOnShow();
    void reminderForAChannelNotInTheWeekHasNoLogo();

private:
    // Moves the mouse onto row `row` of the listing; returns where it rests.
    QPoint hoverRow(int row) {
        TTarnList* list = w->listing();
        // The point lies in the middle of the list's width and at the vertical centre of the row's
        // rectangle.
        const QPoint at(list->width() / 2, list->rowRect(row).center().y());
        // From elsewhere, so the list sees a move onto the row even after a new listing.
        QTest::mouseMove(list, at + QPoint(1, list->ItemHeight()));
        QTest::mouseMove(list, at);
        return at;
    }
    // Hovers row `row` of the listing and presses the left button on it.
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        TTarnList* list = w->listing();
        const QPoint at = hoverRow(row);
        // Press and release at the same point make one click on that row; which button is used
        // decides whether a reminder is set.
        QTest::mousePress(list, button, Qt::NoModifier, at);
        QTest::mouseRelease(list, button, Qt::NoModifier, at);
    }
    QStringList alarmListTexts() {
        // Triggering the all-alarms view replaces the listing, so column 4 then holds the reminder
        // titles, or a single message line when there are none.
        w->child<QAction>("MenuViewAlarmAll")->trigger();
        return w->listing()->Lines4();
    }
    static const char* kAlarmSettings;

    std::unique_ptr<test::WindowHarness> w;
};

// One reminder for 20:45 on the first channel, ten minutes ahead.
const char* MainFormAlarmsTest::kAlarmSettings = "[Setup alarm]\r\n"
                                                 "Alarm=1\r\n"
                                                 "Alarm minute=10\r\n"
                                                 "Alarm count=1\r\n"
                                                 "Alarm1time=09.12.2026 20:45\r\n"
                                                 "Alarm1canal=Первый канал\r\n"
                                                 "Alarm1description=Вечерний фильм\r\n"
                                                 "Alarm1Type=1\r\n";

void MainFormAlarmsTest::clickMarksAndUnmarksAFutureProgramme() {
    QVERIFY(w->start());
    QTest::mouseClick(w->child<TTarnGlyphButton>("ButtonDay4"), Qt::LeftButton); // Friday: all to come
    const QString title = w->listing()->Lines4().at(0);
    // A right click must not mark the row; image index -1 in column 1 means no bell.
    clickRow(0, Qt::RightButton);
    QCOMPARE(w->listing()->ImageIndex1(0), -1);
    clickRow(0);
    // A left click marks the row, seen as image 30 in column 1, and its title becomes the only
    // entry in the alarm list.
    QCOMPARE(w->listing()->ImageIndex1(0), 30);
    QCOMPARE(alarmListTexts(), QStringList{title});
    QCOMPARE(w->heading(), QStringLiteral("Список передач, на которых установлено оповещение."));

    QTest::mouseClick(w->child<TTarnGlyphButton>("ButtonDay4"), Qt::LeftButton);
    // The bell comes back with the listing.
    QCOMPARE(w->listing()->ImageIndex1(0), 30);
    // A second left click on a marked row removes the reminder, so the alarm list falls back to
    // its empty message.
    clickRow(0);
    QCOMPARE(w->listing()->ImageIndex1(0), -1);
    QCOMPARE(alarmListTexts(),
             QStringList{QStringLiteral("Оповещение ни на какие передачи не установлено.")});
}

void MainFormAlarmsTest::popupDeletesOneOrAll() {
    QVERIFY(w->start());
    QTest::mouseClick(w->child<TTarnGlyphButton>("ButtonDay4"), Qt::LeftButton);
    const QStringList titles = w->listing()->Lines4();
    // Three rows are marked in listing order, and the alarm list keeps that order.
    clickRow(0);
    clickRow(1);
    clickRow(2);
    QCOMPARE(alarmListTexts(), (QStringList{titles.at(0), titles.at(1), titles.at(2)}));

    auto* popup = w->child<QMenu>("MenuAlarm");
    // While reminders exist the alarm menu is the listing's popup; once the last is deleted the
    // listing has no popup at all.
    QCOMPARE(w->listing()->PopupMenu(), popup);
    // The mouse rests on row 1, so the menu is prepared for the second reminder.
    QTest::mouseMove(w->listing(), QPoint(10, w->listing()->rowRect(1).center().y()));
    // Emitting aboutToShow by hand runs the window's preparation of the menu without opening it as
    // a blocking popup.
    QMetaObject::invokeMethod(popup, "aboutToShow");
    auto* deleteOne = w->child<QAction>("MenuAlarmDel");
    QVERIFY(deleteOne->isVisible());
    // "Удалить " + column 1 + " HH:NN " + the title, cut 60 characters after column 1.
    const QString prefix = QStringLiteral("Удалить Первый канал, пятница (11.12.2026) ");
    const QString caption = deleteOne->text();
    QVERIFY2(caption.startsWith(prefix), qPrintable(caption));
    // Six characters follow the prefix: the start time as HH:NN and a space.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d $"))
                .match(caption.mid(prefix.size(), 6))
                .hasMatch());
    // The caption may cut the title and end in "...", so only that what remains starts the full
    // title is checked.
    QVERIFY(titles.at(1).startsWith(caption.mid(prefix.size() + 6).remove(QStringLiteral("..."))));
    deleteOne->trigger();
    // Only the hovered reminder goes; the first and third stay in their order.
    QCOMPARE(w->listing()->Lines4(), (QStringList{titles.at(0), titles.at(2)}));

    w->child<QAction>("MenuAlarmDelAll")->trigger();
    QCOMPARE(w->listing()->Lines4(),
             QStringList{QStringLiteral("Оповещение ни на какие передачи не установлено.")});
    QVERIFY(w->listing()->PopupMenu() == nullptr);
}

// Two reminders of one time and text on two channels: the row's own goes.
void MainFormAlarmsTest::popupDeletesTheReminderOfItsOwnChannel() {
    // Both reminders share their time and text, so only the channel can tell which one the delete
    // must remove.
    w->writeSettings("[Setup alarm]\r\n"
                     "Alarm=1\r\n"
                     "Alarm count=2\r\n"
                     "Alarm1time=09.12.2026 21:25\r\n"
                     "Alarm1canal=Первый канал\r\n"
                     "Alarm1description=Новости\r\n"
                     "Alarm2time=09.12.2026 21:25\r\n"
                     "Alarm2canal=Россия\r\n"
                     "Alarm2description=Новости\r\n");
    QVERIFY(w->start());
    QCOMPARE(alarmListTexts(), (QStringList{QStringLiteral("Новости"), QStringLiteral("Новости")}));
    // Row 1 is the second channel's reminder; column 1 starts with the channel name and a comma.
    QVERIFY(w->listing()->Lines1().at(1).startsWith(QStringLiteral("Россия, ")));
    hoverRow(1);
    QMetaObject::invokeMethod(w->child<QMenu>("MenuAlarm"), "aboutToShow");
    auto* deleteOne = w->child<QAction>("MenuAlarmDel");
    QVERIFY2(deleteOne->text().startsWith(QStringLiteral("Удалить Россия, ")), qPrintable(deleteOne->text()));
    deleteOne->trigger();
    // One reminder is left, and it is the one of the other channel.
    QCOMPARE(w->listing()->Lines1().size(), 1);
    QVERIFY2(w->listing()->Lines1().at(0).startsWith(QStringLiteral("Первый канал, ")),
             qPrintable(w->listing()->Lines1().at(0)));
}

// The alarm lists hide the end-time column (reminders have no end); the next listing
// shows it again as the settings say.
void MainFormAlarmsTest::endTimeColumnComesBackAfterAnAlarmList() {
    QVERIFY(w->start());
    // The width at startup is the one the settings give, and each later listing must restore
    // exactly it.
    const int shown = w->listing()->Col3Width();
    QVERIFY(shown > 0);
    alarmListTexts();
    QCOMPARE(w->listing()->Col3Width(), 0);
    QTest::mouseClick(w->child<TTarnGlyphButton>("ButtonDay4"), Qt::LeftButton);
    QCOMPARE(w->listing()->Col3Width(), shown);
    w->child<QAction>("MenuViewAlarmToday")->trigger();
    QCOMPARE(w->listing()->Col3Width(), 0);
    // The search's day button also builds a listing, so it too must bring the column back.
    QTest::mouseClick(w->child<QPushButton>("SearchDay"), Qt::LeftButton);
    QCOMPARE(w->listing()->Col3Width(), shown);
}

void MainFormAlarmsTest::weekQuestionYesAndTheFileMenuRunTheDownload() {
    w->clock.value = encodeDate(2026, 12, 16) + encodeTime(12, 0); // the week after the file's
    // The recorded message box answers yes, so the week question leads straight to the download
    // dialog.
    w->messages.answer = true;
    QVERIFY(w->start());
    w->tick(5);
    // One download dialog from the yes answer; the File menu item opens a second, counted on the
    // same counter.
    QCOMPARE(w->downloadDialogs, 1);
    w->child<QAction>("MenuFileDown")->trigger();
    QCOMPARE(w->downloadDialogs, 2);
}

void MainFormAlarmsTest::weekQuestionIsAskedOnce() {
    w->clock.value = encodeDate(2026, 12, 16) + encodeTime(12, 0); // the week after the file's
    w->messages.answer = false;
    // The clock keeps going while the question waits for an answer.
    QString clockWhileAsking;
    // The hook runs while the question is open; it moves the clock seven seconds and ticks, so the
    // label reading 12:00:07 shows the window's clock kept updating during the question.
    w->messages.whileAsking = [&] {
        w->clock.value += encodeTime(0, 0, 7);
        w->tick(5);
        clockWhileAsking = w->child<QLabel>("LabelClock")->text();
    };
    QVERIFY(w->start());
    w->tick(5);
    // One question only, although ticks come both while it waits and after the no answer.
    QCOMPARE(w->messages.shown, QStringList{QStringLiteral("Не найдена ТВ программа на текущую неделю.\r\n"
                                                           "Хотите Вы скачать её сейчас?")});
    // The hook is cleared before the test returns, so it no longer refers to this function's local
    // string.
    w->messages.whileAsking = nullptr;
    QCOMPARE(clockWhileAsking, QStringLiteral("12:00:07"));
}

void MainFormAlarmsTest::dueReminderFiresOnceWithItsLogo() {
    w->writeSettings(kAlarmSettings);
    QVERIFY(w->start());
    // At the harness's start time the reminder is not yet due, so these ticks fire nothing.
    w->tick(3);
    QVERIFY(w->reminders.calls.empty());
    // Alarm minute=10 makes the 20:45 reminder due at 20:35; one millisecond past that it is due.
    w->clock.value = encodeDate(2026, 12, 9) + encodeTime(20, 35, 0, 1); // just past the lead
    w->tick(5);
    // Exactly one call, although several ticks pass after it became due.
    QCOMPARE(w->reminders.calls.size(), std::size_t{1});
    const test::RecordedReminder& call = w->reminders.calls.front();
    QCOMPARE(call.channel, QStringLiteral("Первый канал"));
    QCOMPARE(call.hour, 20);
    QCOMPARE(call.minute, 45);
    QCOMPARE(call.text, QStringLiteral("Вечерний фильм"));
    // The channel is in the week, so the reminder carries its logo.
    QVERIFY(call.hasLogo);
    // Once fired, the reminder is gone from the alarm list.
    QCOMPARE(alarmListTexts(),
             QStringList{QStringLiteral("Оповещение ни на какие передачи не установлено.")});
}

void MainFormAlarmsTest::reminderWithAlarmsOffIsDroppedSilently() {
    QByteArray settings(kAlarmSettings);
    // With alarms off in the settings, the alarm view menu is hidden and a due reminder is dropped
    // with neither a call nor a message.
    settings.replace("Alarm=1", "Alarm=0");
    w->writeSettings(settings.constData());
    QVERIFY(w->start());
    QVERIFY(!w->child<QMenu>("MenuViewAlarm")->menuAction()->isVisible());
    // 20:50 lies past both the lead time and the reminder's own time.
    w->clock.value = encodeDate(2026, 12, 9) + encodeTime(20, 50);
    w->tick(5);
    QVERIFY(w->reminders.calls.empty());
    QVERIFY(w->messages.shown.isEmpty());
    QCOMPARE(alarmListTexts(),
             QStringList{QStringLiteral("Оповещение ни на какие передачи не установлено.")});
}

void MainFormAlarmsTest::reminderTakesItsBellOffTheChannelOnShow() {
    QVERIFY(w->start());
    QTest::mouseClick(w->child<TTarnGlyphButton>("ButtonDay2"), Qt::LeftButton); // this evening
    TTarnList* list = w->listing();
    int row = 0;
    // Skips every row that has already started, to reach the first programme still to come this
    // evening.
    while (list->StartTime(row) <= w->clock.value) {
        ++row;
    }
    const TDateTime start = list->StartTime(row);
    const QString title = list->Lines4().at(row);
    clickRow(row);
    // The left click marks that row with the bell image.
    QCOMPARE(list->ImageIndex1(row), 30);

    w->clock.value = start + encodeTime(0, 0, 0, 1); // no lead: due just after the start
    w->tick(5);
    QCOMPARE(w->reminders.calls.size(), std::size_t{1});
    QCOMPARE(w->reminders.calls.front().text, title);
    QVERIFY(w->reminders.calls.front().hasLogo);
    // The row index may have changed once the reminder fired, so the row is found again by its
    // title and its bell must be gone.
    const int again = static_cast<int>(list->Lines4().indexOf(title));
    QVERIFY(again >= 0);
    QCOMPARE(list->ImageIndex1(again), -1);
}

void MainFormAlarmsTest::reminderForAChannelNotInTheWeekHasNoLogo() {
    QByteArray settings(kAlarmSettings);
    // A channel that is not among the week's channels still gets its reminder, by name, but
    // without a logo.
    settings.replace("Alarm1canal=Первый канал", "Alarm1canal=Закрытый канал");
    w->writeSettings(settings.constData());
    QVERIFY(w->start());
    w->clock.value = encodeDate(2026, 12, 9) + encodeTime(20, 35, 0, 1);
    w->tick(5);
    QCOMPARE(w->reminders.calls.size(), std::size_t{1});
    QCOMPARE(w->reminders.calls.front().channel, QStringLiteral("Закрытый канал"));
    QVERIFY(!w->reminders.calls.front().hasLogo);
}

QTEST_MAIN(MainFormAlarmsTest)
#include "MainFormAlarmsTest.moc"
