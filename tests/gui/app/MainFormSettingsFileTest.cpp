// The settings file as the window meets it: a file that is not whole settings is told
// about once at start and kept beside by the save at close.
#include "WindowHarness.h"

using namespace kanavo;

class MainFormSettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { w = std::make_unique<test::WindowHarness>(); }
    void cleanup() { w.reset(); }

    void aDamagedFileIsToldAboutOnceAndKeptBesideAtClose();

private:
    std::unique_ptr<test::WindowHarness> w;
};

void MainFormSettingsFileTest::aDamagedFileIsToldAboutOnceAndKeptBesideAtClose() {
    const char* damaged = "[Setup option]\nConfirm quit=0\nSkin=cut sho";
    w->writeSettings(damaged);
    QVERIFY(w->start());
    QCOMPARE(w->messages.shown.size(), 1);
    QVERIFY2(w->messages.shown.front().contains(QStringLiteral("повреждён")),
             qPrintable(w->messages.shown.front()));
    QVERIFY(w->messages.shown.front().contains(QStringLiteral("Kanavo2.ini.broken-")));

    w->form->close();
    QVERIFY(!w->form->isVisible());
    QCOMPARE(w->messages.shown.size(), 1);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w->settingsFile().parent_path())) {
        if (entry.path().filename().string().starts_with("Kanavo2.ini.broken-")) {
            ++kept;
            QCOMPARE(QString::fromStdString(test::readText(entry.path())), QString::fromLatin1(damaged));
        }
    }
    QCOMPARE(kept, 1);

    w->form.reset();
    w->messages.shown.clear();
    QVERIFY(w->start());
    QVERIFY(w->messages.shown.isEmpty());
}

QTEST_MAIN(MainFormSettingsFileTest)
#include "MainFormSettingsFileTest.moc"
