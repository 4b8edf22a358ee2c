// The reminder library as the program reaches it: bound by ReminderLibrary, one call per
// reminder, the window it opens, the sound it plays (on a machine with no sound device),
// and the message-box fallback when the library is not there.

#include "bellpop.h"
#include "ReminderLibrary.h"
#include "base/Cp1251.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kanavo;

namespace {

// Exercises ReminderLibrary and the bellpop library it loads, using Qt Test data-driven slots.
// Each test builds its own ReminderLibrary from a list of candidates and calls ExecuteAlarm with
// Windows-1251 strings made by cp. It then inspects what appeared: visible top-level widgets named
// bellpopReminder, with their labels, buttons, soundState property and any QSoundEffect child, or
// a QMessageBox when no library was bound. Sound files of many kinds are built in the test's
// temporary folder, and FifoRescue frees a call that would block opening a FIFO. init and cleanup
// close every top-level widget and flush deferred deletes, so each test starts with no windows
// open.
const QString kLibrary = QStringLiteral(KANAVO_BELLPOP_FILE);

// Test strings are UTF-8 literals; ExecuteAlarm receives them converted to Windows-1251, and the
// labels are then compared with the UTF-8 originals.
std::string cp(const char* utf8) {
    return cp1251::fromUtf8(utf8).value();
}

// Only visible windows count, so one that was closed but not yet deleted is already gone from the
// result.
QList<QWidget*> reminderWindows() {
    QList<QWidget*> result;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("bellpopReminder") && widget->isVisible()) {
            result.append(widget);
        }
    }
    return result;
}

// A missing label yields a placeholder rather than a null pointer, so a comparison fails with
// readable text instead of crashing.
QString labelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label == nullptr ? QStringLiteral("<no label>") : label->text();
}

// The open reminder of that channel (top-level widgets come in no fixed order).
QWidget* reminderOf(const QString& channel) {
    for (QWidget* window : reminderWindows()) {
        if (labelText(window, "channel") == channel) {
            return window;
        }
    }
    return nullptr;
}

// Visible boxes only, as with reminderWindows; the fallback path is checked through these.
QList<QMessageBox*> messageBoxes() {
    QList<QMessageBox*> result;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            result.append(box);
        }
    }
    return result;
}

void closeAll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
    }
    // Flushing DeferredDelete removes, right now, the windows that delete themselves after
    // closing, so the next test's searches find none of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The low `bytes` bytes of `value`, least significant first: le(16, 4) gives 10 00 00 00, the byte
// order WAVE headers use.
QByteArray le(quint32 value, int bytes) {
    QByteArray result;
    for (int k = 0; k < bytes; ++k) {
        result.append(static_cast<char>((value >> (8 * k)) & 0xff));
    }
    return result;
}

// A short 16-bit mono tone, the kind of file a user picks for the alarm, in the given
// format code; `cut` bytes are left off the end.
QByteArray waveFile(quint16 format = 1, int cut = 0) {
    // 8000 samples a second for a fifth of a second gives 1600 samples and 3200 bytes, flipping
    // between +6000 and -6000 every 10 samples: a 400 Hz square wave.
    const int rate = 8000;
    QByteArray pcm;
    for (int i = 0; i < rate / 5; ++i) {
        pcm += le(quint16((i / 10) % 2 == 0 ? 6000 : -6000), 2);
    }
    // A 44-byte header: the RIFF size (36 plus the data), a 16-byte fmt chunk with the format
    // code, one channel, the rate, 16000 bytes a second, 2-byte blocks and 16 bits, then the data
    // chunk; 3244 bytes in all before `cut`.
    QByteArray wav = "RIFF" + le(36 + pcm.size(), 4) + "WAVE" + "fmt " + le(16, 4) + le(format, 2) +
                     le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" +
                     le(pcm.size(), 4) + pcm;
    // Chopping keeps the header's sizes, so the file claims more data than it holds; a cut of 1000
    // leaves 2200 of the 3200 data bytes.
    wav.chop(cut);
    return wav;
}

// Sound files by kind; an empty result means no regular file (see makeSoundFile).
QByteArray soundFileBytes(const QString& kind) {
    if (kind == QLatin1String("wave")) {
        return waveFile();
    }
    if (kind == QLatin1String("wave with a list chunk")) {
        // An odd-sized chunk before the format, padded to an even length as the format asks.
        QByteArray wav = waveFile();
        // Inserted right after WAVE: an 8-byte chunk header, three bytes and one pad byte, 12
        // bytes in all, making 3256. The RIFF size is then rewritten to 3248, the length after its
        // own 8 bytes.
        wav.insert(12, QByteArray("LIST") + le(3, 4) + "abc" + '\0');
        wav.replace(4, 4, le(wav.size() - 8, 4));
        return wav;
    }
    if (kind == QLatin1String("text")) {
        return "Not a sound, just words in a file named .wav\n";
    }
    if (kind == QLatin1String("header only")) {
        // The length is given explicitly because of the embedded zeros: a RIFF header whose size
        // claims 16, WAVE, then four bytes with no chunk size or data after them.
        return QByteArray("RIFF\x10\0\0\0WAVEjunk", 16);
    }
    if (kind == QLatin1String("cut short")) {
        return waveFile(1, 1000);
    }
    if (kind == QLatin1String("compressed")) {
        // The same tone, but with a format code other than 1, the plain PCM code.
        return waveFile(2);
    }
    // Reached for "missing" and for any unknown kind; makeSoundFile then leaves the path empty.
    return {};
}

// Makes the sound file of that kind at `path`: a regular file with soundFileBytes, or a
// FIFO, a folder, a link to an endless device, or nothing.
bool makeSoundFile(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        // Opening a FIFO to read blocks until something opens it to write, which is what
        // FifoRescue guards against.
        return ::mkfifo(name.constData(), 0600) == 0;
    }
    if (kind == QLatin1String("folder")) {
        return QDir().mkdir(path);
    }
    if (kind == QLatin1String("link to a device")) {
        // /dev/zero never reaches an end of file, so reading the whole file would not finish.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    const QByteArray bytes = soundFileBytes(kind);
    if (bytes.isEmpty()) {
        return true; // missing
    }
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Frees whoever still waits to open a FIFO after a few seconds, so that a call that
// blocks on it fails the test instead of hanging it.
class FifoRescue {
public:
    // The thread starts here and waits up to 3 s for the destructor's signal before it touches the
    // path; the predicate form of wait_for also covers a signal sent before the wait began, and
    // spurious wakeups.
    explicit FifoRescue(const QString& path)
        : m_thread([this, name = QFile::encodeName(path)] {
              std::unique_lock<std::mutex> hold(m_lock);
              if (m_done.wait_for(hold, std::chrono::seconds(3), [this] { return m_finished; })) {
                  return;
              }
              // Reading and writing at once opens a FIFO without waiting, and lets a
              // waiting reader through; closing it again gives that reader an end of file.
              const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
              if (fd >= 0) {
                  // fired() therefore means that the open succeeded after the 3 s wait.
                  m_fired = true;
                  ::close(fd);
              }
          }) {}
    // m_finished is set under the lock before notifying, so the waiting thread cannot miss it;
    // join makes the destructor wait until the thread has returned.
    ~FifoRescue() {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    bool fired() const { return m_fired; }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    // Atomic because the rescue thread writes it while the test thread reads it.
    std::atomic<bool> m_fired = false;
    // Declared last: members are built in declaration order, so the mutex, condition variable and
    // flags exist before this thread starts using them.
    std::thread m_thread;
};

// A dynamic property of the reminder window; the tests see "checking" first, then "playing" or
// "silent".
QString soundState(QWidget* window) {
    return window->property("soundState").toString();
}

} // namespace

class BellpopTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindsTheFirstCandidateWithTheExport_data();
    void bindsTheFirstCandidateWithTheExport();
    void opensOneWindowAndReturns_data();
    void opensOneWindowAndReturns();
    void closingStopsTheSound_data();
    void closingStopsTheSound();
    void showsTheLogoOrTheBell();
    void keepsSeveralOpenApart();
    void closeAllWhileSeveralAreOpen();
    void quittingEndsWithTheReminders_data();
    void quittingEndsWithTheReminders();
    void takesCallsFromAnotherThread();
    void fallbackShowsANonModalBox();
    void drawsInTheProgramsColours();

private:
    QTemporaryDir m_dir;
};

void BellpopTest::init() {
    QVERIFY(m_dir.isValid());
    closeAll();
}

void BellpopTest::cleanup() {
    closeAll();
}

void BellpopTest::bindsTheFirstCandidateWithTheExport_data() {
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("path");

    // Candidates are tried in list order; the impostor is a library without the export, and the
    // bound path is the first candidate that has it.
    const QString missing = QStringLiteral("/nonexistent/libbellpop.so");
    const QString impostor = QStringLiteral(KANAVO_BELLPOP_IMPOSTOR_FILE);
    QTest::newRow("the library") << QStringList{kLibrary} << true << kLibrary;
    QTest::newRow("missing, then the library") << QStringList{missing, kLibrary} << true << kLibrary;
    QTest::newRow("no export, then the library") << QStringList{impostor, kLibrary} << true << kLibrary;
    QTest::newRow("missing") << QStringList{missing} << false << QString();
    QTest::newRow("no export") << QStringList{impostor} << false << QString();
    QTest::newRow("nothing to try") << QStringList{} << false << QString();
}

void BellpopTest::bindsTheFirstCandidateWithTheExport() {
    QFETCH(QStringList, candidates);
    QFETCH(bool, loaded);
    QFETCH(QString, path);

    const ReminderLibrary library(candidates);
    QCOMPARE(library.loaded(), loaded);
    QCOMPARE(library.libraryPath(), path);
    // An error text is kept exactly when no candidate bound and at least one was tried, so it is
    // empty on success and for an empty list.
    QCOMPARE(library.errorString().isEmpty(), loaded || candidates.isEmpty());
}

void BellpopTest::opensOneWindowAndReturns_data() {
    QTest::addColumn<QByteArray>("channel"); // UTF-8
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("time");

    QTest::newRow("settings dialog test")
        << QByteArray("ТЕСТ") << 17 << 40
        << QByteArray("Просто тестирование системы оповещения. Все нормально?") << QStringLiteral("17:40");
    QTest::newRow("just after midnight")
        << QByteArray("Первый канал") << 0 << 5 << QByteArray("Новости") << QStringLiteral("00:05");
    QTest::newRow("markup is text") << QByteArray("<b>НТВ</b>") << 23 << 59
                                    << QByteArray("<i>Фильм</i> &amp;") << QStringLiteral("23:59");
    QTest::newRow("empty texts") << QByteArray() << 12 << 0 << QByteArray() << QStringLiteral("12:00");
    // Hour 24 or minute -1 lies outside the clock, and the time label shows --:-- instead of a
    // number; valid times are two digits each, as in 00:05.
    QTest::newRow("hour outside the day")
        << QByteArray("ТЕСТ") << 24 << 0 << QByteArray("x") << QStringLiteral("--:--");
    QTest::newRow("negative minute") << QByteArray("ТЕСТ") << 10 << -1 << QByteArray("x")
                                     << QStringLiteral("--:--");
}

void BellpopTest::opensOneWindowAndReturns() {
    QFETCH(QByteArray, channel);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QByteArray, text);
    QFETCH(QString, time);

    ReminderLibrary library({kLibrary});
    QVERIFY(library.loaded());

    // A call that waited for the window (a nested event loop) would run this timer first.
    bool eventLoopRan = false;
    const QObject timerScope; // the timer must not outlive the flag
    // A zero timer runs only when events are processed, so finding it still unrun after
    // ExecuteAlarm shows that the call returned without spinning an event loop.
    QTimer::singleShot(0, &timerScope, [&] { eventLoopRan = true; });
    library.ExecuteAlarm(cp(channel.constData()), hour, minute, cp(text.constData()), std::nullopt, "",
                         false);
    QVERIFY(!eventLoopRan);

    const QList<QWidget*> windows = reminderWindows();
    QCOMPARE(windows.size(), 1);
    QWidget* window = windows.first();
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(labelText(window, "channel"), QString::fromUtf8(channel));
    QCOMPARE(labelText(window, "time"), time);
    QCOMPARE(labelText(window, "text"), QString::fromUtf8(text));
    // Channel and text are plain text, so the markup row shows its tags and entity literally.
    for (const char* name : {"channel", "text"}) {
        QCOMPARE(window->findChild<QLabel*>(QLatin1String(name))->textFormat(), Qt::PlainText);
    }
    // No sound path was given, so no sound object is made.
    QVERIFY(window->findChild<QSoundEffect*>() == nullptr);

    auto* close = window->findChild<QPushButton*>(QStringLiteral("close"));
    QVERIFY(close != nullptr);
    QCOMPARE(close->text(), QStringLiteral("Закрыть"));
    // The QPointer turns null once the window is deleted; the click plus the flush of deferred
    // deletes shows that closing deletes it.
    QPointer<QWidget> watched(window);
    QTest::mouseClick(close, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
    QVERIFY(reminderWindows().isEmpty());
}

void BellpopTest::closingStopsTheSound_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("plays");

    // The broken files come first on purpose: one that reached Qt's sample loader would
    // stall it, and the wave rows after them would hang when their window closes. A FIFO,
    // or a file on a stalled mount, would hang the call itself if it were opened there.
    for (bool loop : {false, true}) {
        // Ten kinds, each once and in a loop, make 20 rows; only the two wave kinds expect to
        // play.
        const QString suffix = loop ? QStringLiteral(", in a loop") : QStringLiteral(", once");
        for (const char* kind : {"missing", "text", "header only", "cut short", "compressed", "fifo",
                                 "folder", "link to a device"}) {
            QTest::newRow(qPrintable(QLatin1String(kind) + suffix))
                << QString::fromLatin1(kind) << loop << false;
        }
        for (const char* kind : {"wave", "wave with a list chunk"}) {
            QTest::newRow(qPrintable(QLatin1String(kind) + suffix))
                << QString::fromLatin1(kind) << loop << true;
        }
    }
}

void BellpopTest::closingStopsTheSound() {
    QFETCH(QString, kind);
    QFETCH(bool, loop);
    QFETCH(bool, plays);

    // The suffix keeps each row's path new, because mkfifo, mkdir and link all fail on a path that
    // already exists.
    const QString path =
        m_dir.filePath(kind + (loop ? QStringLiteral("-loop") : QString()) + QStringLiteral(".wav"));
    QVERIFY(makeSoundFile(kind, path));
    // Armed before the call, so a call stuck opening a FIFO is freed after 3 s and fired() reports
    // it, instead of the test hanging.
    const FifoRescue rescue(path);

    ReminderLibrary library({kLibrary});
    library.ExecuteAlarm(cp("ТЕСТ"), 17, 40, cp("Звук"), std::nullopt, path.toStdString(), loop);
    QVERIFY2(!rescue.fired(), "the call waited to open the sound file");
    QCOMPARE(reminderWindows().size(), 1);
    QWidget* window = reminderWindows().first();
    // The file is looked at aside; the window is there and answers meanwhile.
    QTRY_VERIFY(soundState(window) != QLatin1String("checking"));
    QVERIFY(!rescue.fired());
    QCOMPARE(soundState(window), plays ? QStringLiteral("playing") : QStringLiteral("silent"));

    QPointer<QSoundEffect> sound = window->findChild<QSoundEffect*>();
    // A silent window has no sound object; a playing one has one whose source is the file and
    // whose loop count is infinite or 1.
    QCOMPARE(sound != nullptr, plays);
    if (sound) {
        QCOMPARE(sound->source(), QUrl::fromLocalFile(path));
        QCOMPARE(sound->loopCount(), loop ? int(QSoundEffect::Infinite) : 1);
    }
    // Let the file load (or fail) and playback start where it can.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    QCOMPARE(reminderWindows().size(), 1);

    window->close();
    // Checked before the deferred deletes are flushed, so the close itself must stop playback.
    if (sound) {
        QVERIFY(!sound->isPlaying());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The sound object is deleted together with its window.
    QVERIFY(sound.isNull());
    QVERIFY(reminderWindows().isEmpty());
}

void BellpopTest::showsTheLogoOrTheBell() {
    ReminderLibrary library({kLibrary});
    Logo32 logo;
    // Every pixel except the first holds the colour. The test expects a 32×32 picture with the
    // first pixel at (0, 0) at alpha 0 and the centre unchanged, so the logo is shown at its own
    // size with its alpha kept.
    logo.fill(0xffcc2200u);
    logo[0] = 0x00000000u; // one transparent corner
    library.ExecuteAlarm(cp("Первый канал"), 20, 0, cp("Время"), logo, "", false);
    library.ExecuteAlarm(cp("Без логотипа"), 20, 0, cp("Время"), std::nullopt, "", false);
    QCOMPARE(reminderWindows().size(), 2);

    // Looked up by channel label, since reminderWindows gives no fixed order.
    QWidget* withLogo = reminderOf(QStringLiteral("Первый канал"));
    QWidget* withoutLogo = reminderOf(QStringLiteral("Без логотипа"));
    QVERIFY(withLogo != nullptr && withoutLogo != nullptr);
    const QPixmap logoShown = withLogo->findChild<QLabel*>(QStringLiteral("logo"))->pixmap();
    const QImage shown = logoShown.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(shown.pixel(16, 16), 0xffcc2200u);
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);

    const QPixmap bell = withoutLogo->findChild<QLabel*>(QStringLiteral("logo"))->pixmap();
    // Without a logo, the label still holds a non-null picture.
    QVERIFY(!bell.isNull());
}

void BellpopTest::keepsSeveralOpenApart() {
    ReminderLibrary library({kLibrary});
    for (int i = 0; i < 3; ++i) {
        // Same channel, minutes 40, 41 and 42; each pair of windows must sit at different
        // positions.
        library.ExecuteAlarm(cp("ТЕСТ"), 17, 40 + i, cp("Ещё одно"), std::nullopt, "", false);
    }
    const QList<QWidget*> windows = reminderWindows();
    QCOMPARE(windows.size(), 3);
    QVERIFY(windows[0]->pos() != windows[1]->pos());
    QVERIFY(windows[1]->pos() != windows[2]->pos());
    QVERIFY(windows[0]->pos() != windows[2]->pos());

    // Closing one leaves the others open.
    windows[1]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(reminderWindows().size(), 2);
}

void BellpopTest::closeAllWhileSeveralAreOpen() {
    ReminderLibrary library({kLibrary});
    // The button must exist, be shown within its window and carry the expected caption.
    const auto offersCloseAll = [](QWidget* window) {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("closeAll"));
        return button != nullptr && button->isVisibleTo(window) &&
               button->text() == QStringLiteral("Закрыть все");
    };
    const auto offered = [&] {
        QList<bool> result;
        for (QWidget* window : reminderWindows()) {
            result.append(offersCloseAll(window));
        }
        return result;
    };

    library.ExecuteAlarm(cp("ТЕСТ"), 17, 40, cp("Одно"), std::nullopt, "", false);
    // A single window offers no Закрыть все; a second one makes both windows offer it.
    QCOMPARE(offered(), QList<bool>{false});
    library.ExecuteAlarm(cp("ТЕСТ"), 17, 41, cp("Второе"), std::nullopt, "", false);
    QCOMPARE(offered(), (QList<bool>{true, true}));
    if (const QByteArray dir = qgetenv("KANAVO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        reminderWindows().first()->grab().save(
            QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("bellpop-close-all.png")));
    }
    // Down to one again: nothing else to close.
    reminderWindows().first()->findChild<QPushButton*>(QStringLiteral("close"))->click();
    // After close is clicked on one of two, the remaining window no longer offers the button.
    QCOMPARE(offered(), QList<bool>{false});

    // Many due at once, some with their sound playing: one click ends them all.
    const QString sound = m_dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(makeSoundFile(QStringLiteral("wave"), sound));
    // Thirty more, all looping; i = 0, 10 and 20 get the tone, which gives 31 windows and 3 sound
    // objects.
    for (int i = 0; i < 30; ++i) {
        library.ExecuteAlarm(cp("ТЕСТ"), 18, i, cp("Ещё"), std::nullopt,
                             i % 10 == 0 ? sound.toStdString() : "", true);
    }
    QCOMPARE(reminderWindows().size(), 31);
    QVERIFY(!offered().contains(false));
    for (QWidget* window : reminderWindows()) {
        QTRY_VERIFY(soundState(window) != QLatin1String("checking"));
    }
    QList<QPointer<QSoundEffect>> sounds;
    for (QWidget* window : reminderWindows()) {
        if (auto* effect = window->findChild<QSoundEffect*>()) {
            sounds.append(effect);
        }
    }
    QCOMPARE(sounds.size(), 3);
    // Index 7 is just one window among the 31; the list is empty right after the click, before any
    // deferred delete is flushed.
    reminderWindows().value(7)->findChild<QPushButton*>(QStringLiteral("closeAll"))->click();
    QVERIFY(reminderWindows().isEmpty());
    for (const QPointer<QSoundEffect>& effect : sounds) {
        // Each sound object is either deleted already or stopped.
        QVERIFY(effect.isNull() || !effect->isPlaying());
    }
}

void BellpopTest::quittingEndsWithTheReminders_data() {
    QTest::addColumn<QStringList>("candidates");
    QTest::newRow("reminder windows") << QStringList{kLibrary};
    // The same quit path with the library missing, where reminders are message boxes.
    QTest::newRow("message boxes without the library")
        << QStringList{QStringLiteral("/nonexistent/libbellpop.so")};
}

void BellpopTest::quittingEndsWithTheReminders() {
    QFETCH(QStringList, candidates);
    ReminderLibrary library(candidates);
    const QString sound = m_dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(makeSoundFile(QStringLiteral("wave"), sound));

    // The program's own window, which ends the event loop when it closes.
    QWidget main;
    // The test passes only if exec returns after this window closes while reminders are still
    // open.
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    library.ExecuteAlarm(cp("ТЕСТ"), 17, 40, cp("Со звуком"), std::nullopt, sound.toStdString(), true);
    library.ExecuteAlarm(cp("ТЕСТ"), 17, 41, cp("Без звука"), std::nullopt, "", false);
    QList<QPointer<QWidget>> reminders;
    for (QWidget* window : reminderWindows()) {
        reminders.append(window);
        QTRY_VERIFY(soundState(window) != QLatin1String("checking"));
    }
    // The first row counts windows and the second counts boxes; the sum is 2 either way.
    QCOMPARE(reminders.size() + messageBoxes().size(), 2);

    bool stuck = false;
    // Posted so that the close happens inside exec below.
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // After 5 s the watchdog marks the run as stuck and quits, so a loop that never ends fails
    // instead of hanging.
    connect(&watchdog, &QTimer::timeout, this, [&stuck] {
        stuck = true;
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    QApplication::exec();
    QVERIFY2(!stuck, "the event loop went on with the main window closed");
    // Every reminder window has been deleted once exec returns; in the fallback row this list is
    // empty.
    for (const QPointer<QWidget>& window : reminders) {
        QVERIFY(window.isNull());
    }
}

void BellpopTest::takesCallsFromAnotherThread() {
    ReminderLibrary library({kLibrary});
    std::thread caller(
        [&] { library.ExecuteAlarm(cp("ТЕСТ"), 17, 40, cp("Из потока"), std::nullopt, "", true); });
    // Joined before looking, so the call has fully returned.
    caller.join();
    // Handed to the application's thread, not made on the caller's.
    QVERIFY(reminderWindows().isEmpty());
    // One round of event processing on the application's thread is enough for the window to
    // appear.
    QCoreApplication::processEvents();
    const QList<QWidget*> windows = reminderWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->thread(), QApplication::instance()->thread());
    QCOMPARE(labelText(windows.first(), "text"), QStringLiteral("Из потока"));
}

void BellpopTest::fallbackShowsANonModalBox() {
    ReminderLibrary library({QStringLiteral("/nonexistent/libbellpop.so")});
    QVERIFY(!library.loaded());

    bool eventLoopRan = false;
    const QObject timerScope; // the timer must not outlive the flag
    QTimer::singleShot(0, &timerScope, [&] { eventLoopRan = true; });
    Logo32 logo{};
    // Markup, a logo and a missing sound file are handed to the fallback; the box shows channel,
    // time and text, with the tags kept as plain text.
    library.ExecuteAlarm(cp("ТЕСТ"), 7, 5, cp("Просто <b>тестирование</b>"), logo, "/nonexistent.wav", true);
    QVERIFY(!eventLoopRan);

    QVERIFY(reminderWindows().isEmpty());
    const QList<QMessageBox*> boxes = messageBoxes();
    QCOMPARE(boxes.size(), 1);
    // The box is non-modal and was made without spinning an event loop, as the timer check above
    // shows.
    QVERIFY(!boxes.first()->isModal());
    QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("Канаво"));
    QCOMPARE(boxes.first()->text(), QStringLiteral("ТЕСТ, 07:05\nПросто <b>тестирование</b>"));
    QCOMPARE(boxes.first()->textFormat(), Qt::PlainText);
}

void BellpopTest::drawsInTheProgramsColours() {
    ReminderLibrary library({kLibrary});
    library.ExecuteAlarm(cp("ТЕСТ"), 17, 40, cp("Просто тестирование системы оповещения. Все нормально?"),
                         std::nullopt, "", false);
    QWidget* window = reminderWindows().value(0);
    QVERIFY(window != nullptr);
    // RGB32 drops alpha, so the colour comparisons below look only at red, green and blue.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const QByteArray dir = qgetenv("KANAVO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("bellpop-reminder.png")));
    }

    // The panel's blue just inside the window's edge, the white card behind the text.
    QCOMPARE(QColor(image.pixel(4, image.height() / 2)), QColor(176, 187, 238));
    auto* text = window->findChild<QLabel*>(QStringLiteral("text"));
    // Two pixels in from the text label's right edge and one down from its top, mapped into the
    // window's coordinates to index the grabbed image.
    const QPoint inCard = text->mapTo(window, QPoint(text->width() - 2, 1));
    QCOMPARE(QColor(image.pixel(inCard)), QColor(Qt::white));
}

// QTEST_MAIN builds the application object and runs each private slot, with init before it and
// cleanup after it; the moc include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(BellpopTest)
#include "BellpopTest.moc"
