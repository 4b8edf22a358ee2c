// The program's message boxes on the desktop: a box opened while the splash is up must be
// seen, so the splash closes first.
#include "QtMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kanavo;

class QtMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void theSplashClosesBeforeABox_data();
    void theSplashClosesBeforeABox();
};

void QtMessagesTest::theSplashClosesBeforeABox_data() {
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
}

void QtMessagesTest::theSplashClosesBeforeABox() {
    QFETCH(bool, question);
    QWidget splash(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.resize(400, 222);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QtMessages messages(QtMessages::Mode::Interactive);
    messages.closeBeforeBoxes(&splash);

    // Answers the box once it is up, noting whether the splash was still there.
    bool boxSeen = false;
    bool splashOverBox = true;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        answer.stop();
        boxSeen = true;
        splashOverBox = splash.isVisible();
        box->done(QMessageBox::Yes);
    });
    answer.start();
    const std::string text = "Невозможно открыть файл";
    if (question) {
        messages.askYesNo(text);
    } else {
        messages.showMessage(text);
    }
    QVERIFY(boxSeen);
    QVERIFY(!splashOverBox);
    // Only the first box closes it.
    splash.show();
    answer.start();
    messages.showMessage(text);
    QVERIFY(splash.isVisible());
}

QTEST_MAIN(QtMessagesTest)
#include "QtMessagesTest.moc"
