#include "SystemClock.h"

#include <QDateTime>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace kanavo;

// The system clock reads UTC and adds the zone's offset itself: it must tell the same local
// time as a full local-time conversion, in zones east and west of Greenwich and with
// offsets that are not whole hours.
class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLocalTimeOfTheZone_data();
    void readsTheLocalTimeOfTheZone();
};

void SystemClockTest::readsTheLocalTimeOfTheZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("east, quarter hour") << QByteArray("NPT-5:45");
    QTest::newRow("west, half hour") << QByteArray("NST3:30");
    QTest::newRow("date line") << QByteArray("LINT-14");
    QTest::newRow("far west") << QByteArray("SST11");
}

void SystemClockTest::readsTheLocalTimeOfTheZone() {
    QFETCH(QByteArray, zone);
    qputenv("TZ", zone);
    ::tzset();
    const SystemClock clock; // a fresh one: it looks the zone up on its first read
    const QDateTime local = QDateTime::currentDateTime();
    const TDateTime now = clock.now();
    const QDate date = local.date();
    const QTime time = local.time();
    const TDateTime expected = encodeDate(date.year(), date.month(), date.day()) +
                               encodeTime(time.hour(), time.minute(), time.second(), time.msec());
    // The two reads lie a moment apart; a wrong offset is off by at least a quarter hour.
    QVERIFY2(std::fabs(now - expected) * 86400.0 < 5.0,
             qPrintable(QStringLiteral("%1 against %2").arg(now, 0, 'f', 8).arg(expected, 0, 'f', 8)));
}

QTEST_GUILESS_MAIN(SystemClockTest)
#include "SystemClockTest.moc"
