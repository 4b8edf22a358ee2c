#include "SingleInstance.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kanavo;
using Outcome = SingleInstance::Outcome;

namespace {

// What a copy that died without cleaning up leaves in the folder. The leftovers are made
// by a child process that takes the lock and opens the socket as a copy of the program
// would, then ends without releasing either.
enum Leftover { LeavesLock = 1, LeavesSocket = 2 };

bool leaveBehindDeadCopy(const QString& folder, int leftovers) {
    const pid_t child = ::fork();
    if (child == 0) {
        const SingleInstance names(QStringLiteral("Kanavo v2.0"), folder);
        QLockFile lock(names.lockFilePath());
        QLocalServer server;
        const bool made = (!(leftovers & LeavesLock) || lock.tryLock(0)) &&
                          (!(leftovers & LeavesSocket) || server.listen(names.serverPath()));
        ::_exit(made ? 0 : 1); // no destructors: the lock and the socket stay behind
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFirstCopyRunsAndALaterOneCallsItForward_data() {
        QTest::addColumn<int>("leftovers");
        QTest::newRow("clean folder") << 0;
        QTest::newRow("lock of a dead copy") << int(LeavesLock);
        QTest::newRow("lock and socket of a dead copy") << int(LeavesLock | LeavesSocket);
        QTest::newRow("socket without a lock") << int(LeavesSocket);
    }

    void onlyTheFirstCopyRunsAndALaterOneCallsItForward() {
        QFETCH(int, leftovers);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (leftovers != 0) {
            QVERIFY(leaveBehindDeadCopy(folder.path(), leftovers));
        }
        {
            SingleInstance first(QStringLiteral("Kanavo v2.0"), folder.path());
            QCOMPARE(first.acquire(), Outcome::First);
            QVERIFY2(first.lastError().isEmpty(), qPrintable(first.lastError()));
            QSignalSpy calls(&first, &SingleInstance::comeForwardRequested);

            SingleInstance second(QStringLiteral("Kanavo v2.0"), folder.path());
            QCOMPARE(second.acquire(), Outcome::AlreadyRunning);
            QVERIFY(second.askToComeForward());
            QVERIFY(calls.wait(5000));
            QCOMPARE(calls.count(), 1);
            // Another program of another name is not refused.
            SingleInstance stranger(QStringLiteral("Other v1"), folder.path());
            QCOMPARE(stranger.acquire(), Outcome::First);
        }
        // The first copy has ended: the next start is first again.
        SingleInstance next(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(next.acquire(), Outcome::First);
    }

    // Lock files that no answering copy stands behind: left empty or half written by a
    // crash or a full disk, naming a process that is not a copy of the program, or held by
    // a copy that no longer answers. Each would otherwise lock every later start out.
    void aStaleLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("held"); // locked by a live process that never listens

        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        const QByteArray garbage("\x01\xff\x7f lock? \n\n\x80");
        QTest::newRow("empty") << QByteArray() << 0 << false;
        QTest::newRow("empty, an hour old") << QByteArray() << 3600 << false;
        QTest::newRow("garbage") << garbage << 0 << false;
        QTest::newRow("garbage, an hour old") << garbage << 3600 << false;
        QTest::newRow("cut after the owner's number") << QByteArray::number(::getpid()) << 0 << false;
        QTest::newRow("names a live process of another program")
            << QByteArray::number(::getppid()) + "\nsomething-else\n" + host + "\n"
            << 0 << false;
        QTest::newRow("names this very process, which does not hold it")
            << QByteArray::number(::getpid()) + "\n" + self + "\n" + host + "\n"
            << 0 << false;
        QTest::newRow("held by a copy that never answers") << QByteArray() << 0 << true;
    }

    void aStaleLockIsTakenOver() {
        QFETCH(QByteArray, contents);
        QFETCH(int, ageSeconds);
        QFETCH(bool, held);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const SingleInstance names(QStringLiteral("Kanavo v2.0"), folder.path());
        QLockFile holder(names.lockFilePath());
        if (held) {
            QVERIFY(holder.tryLock(0));
        } else {
            QFile file(names.lockFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
            file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                             QFileDevice::FileModificationTime);
        }
        {
            // Nobody listens: the request fails and does not hang.
            SingleInstance asking(QStringLiteral("Kanavo v2.0"), folder.path());
            QVERIFY(!asking.askToComeForward());
        }

        SingleInstance next(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(next.acquire(), Outcome::First);
        QVERIFY2(next.lastError().isEmpty(), qPrintable(next.lastError()));
        qint64 owner = 0;
        QString host;
        QString application;
        QVERIFY(holder.getLockInfo(&owner, &host, &application));
        QCOMPARE(owner, QCoreApplication::applicationPid());
        // The lock is now a real one: the copy after it is refused.
        SingleInstance later(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(later.acquire(), Outcome::AlreadyRunning);
    }

    void aCopyStillStartingIsWaitedFor() {
        // It holds its lock a moment before it listens; a start in that moment is refused.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const SingleInstance names(QStringLiteral("Kanavo v2.0"), folder.path());
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile lock(names.lockFilePath());
            if (!lock.tryLock(0)) {
                ::_exit(1);
            }
            ::usleep(400 * 1000);
            QLocalServer server;
            server.listen(names.serverPath());
            ::sleep(30); // connections queue up without an event loop
            ::_exit(0);
        }
        QVERIFY(child > 0);
        const auto reap = qScopeGuard([child] {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(names.lockFilePath()).size() > 0, 5000);

        SingleInstance later(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(later.acquire(), Outcome::AlreadyRunning);
    }

    void aCopyThatAnswersRefusesEvenWithItsLockFileGone() {
        // Cleaners of the runtime folder may remove files of a long-running copy.
        QTemporaryDir folder;
        SingleInstance first(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(first.acquire(), Outcome::First);
        QVERIFY(QFile::remove(first.lockFilePath()));
        QSignalSpy calls(&first, &SingleInstance::comeForwardRequested);

        SingleInstance later(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(later.acquire(), Outcome::AlreadyRunning);
        QVERIFY(later.askToComeForward());
        QVERIFY(calls.wait(5000));
    }

    void aLockThatCannotBeMadeCountsAsNoOtherCopy() {
        QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        SingleInstance blocked(QStringLiteral("Kanavo v2.0"), plain.fileName() + QStringLiteral("/run"));
        QCOMPARE(blocked.acquire(), Outcome::Unavailable);
        QVERIFY(!blocked.lastError().isEmpty());
    }

    void onlyTheRequestLineCallsForward() {
        QTemporaryDir folder;
        SingleInstance first(QStringLiteral("Kanavo v2.0"), folder.path());
        QCOMPARE(first.acquire(), Outcome::First);
        QSignalSpy calls(&first, &SingleInstance::comeForwardRequested);

        // Lines are read in order, so when the one real request has been seen, the other
        // lines have been too.
        QLocalSocket peer;
        peer.connectToServer(first.serverPath());
        QVERIFY(peer.waitForConnected(5000));
        peer.write("hello\ncome forward please\n\ncome forward\n");
        QVERIFY(calls.wait(5000));
        QCOMPARE(calls.count(), 1);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
