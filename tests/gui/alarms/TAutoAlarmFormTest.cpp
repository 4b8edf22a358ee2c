// The keyword dialog as a person uses it: typing, Enter, the buttons, OK and Cancel, run
// through its modal loop.

#include "TAutoAlarmForm.h"

#include "base/Cp1251.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kanavo;

namespace {

// Converts UTF-8 test text to the CP1251 bytes the settings hold, taking the converted text out of
// fromUtf8's result with value().
std::string cp(const QString& text) {
    return cp1251::fromUtf8(text.toStdString()).value();
}

// Reads the stored keywords back as UTF-8 in slot order; slots run from 1 to AutoAlarmCount, so
// slot 0 is never read and a zero count gives an empty list.
QStringList storedWords(const Settings& settings) {
    QStringList words;
    for (int k = 1; k <= settings.AutoAlarmCount; ++k) {
        words << QString::fromStdString(cp1251::toUtf8(settings.AutoAlarmWords[static_cast<std::size_t>(k)]));
    }
    return words;
}

// Key by key, as typed (QTest's typing takes Latin-1 only).
void typeInto(QWidget* widget, const QString& text) {
    // Each QChar goes out as one click whose event text carries the character while the key code
    // stays Key_unknown, so the edit inserts the text instead of acting on a key.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Each slot builds its own Settings and TAutoAlarmForm, and the steps reach the dialog only from
// inside its modal loop.
class TAutoAlarmFormTest : public QObject {
    Q_OBJECT

private slots:
    // Feeds whatTheDialogStores one row per scenario: the words stored before, the steps, what
    // edit() should return and the words stored after.
    void whatTheDialogStores_data();
    void whatTheDialogStores();
    void aFullListSaysSo();

private:
    // Runs the dialog over `settings` and plays `steps` in it: "type:<text>", "select:<n>",
    // "enter", "add", "replace", "ok", "cancel". Returns what edit() returned; `stillOpen`
    // tells whether the dialog was still open after the last step (it is then cancelled).
    bool run(TAutoAlarmForm& form, Settings& settings, const QStringList& steps, bool* stillOpen = nullptr);
};

bool TAutoAlarmFormTest::run(TAutoAlarmForm& form, Settings& settings, const QStringList& steps,
                             bool* stillOpen) {
    // The steps must be queued before edit() is called, since edit() blocks in the dialog's loop;
    // a zero-delay single shot runs once that loop spins with the dialog shown.
    QTimer::singleShot(0, &form, [&form, steps, stillOpen] {
        // Children are found by object name, so every step depends on these names in the form.
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("AutoAlarmEdit"));
        auto* box = form.findChild<QListWidget*>(QStringLiteral("AutoAlarmBox"));
        const auto button = [&form](const char* name) {
            return form.findChild<QPushButton*>(QLatin1String(name));
        };
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("type:"))) {
                edit->setFocus();
                // Selecting everything first makes the typed text replace what the edit already
                // holds instead of being appended to it.
                edit->selectAll();
                typeInto(edit, step.mid(5));
                // "type:" with nothing after it sends no keys and would leave the selected text in
                // place, so the edit is emptied explicitly.
                if (step.size() == 5) {
                    edit->clear();
                }
            } else if (step.startsWith(QLatin1String("select:"))) {
                // QListWidget rows are zero-based, so "select:1" picks the second stored word.
                box->setCurrentRow(step.mid(7).toInt());
            } else if (step == QLatin1String("enter")) {
                // Return is sent to the edit itself, so the test sees what the form does with
                // Enter there.
                QTest::keyClick(edit, Qt::Key_Return);
            } else if (step == QLatin1String("add")) {
                button("ButtonAdd")->click();
            } else if (step == QLatin1String("replace")) {
                button("ButtonRep")->click();
            } else if (step == QLatin1String("ok")) {
                button("ButtonOK")->click();
            } else if (step == QLatin1String("cancel")) {
                button("ButtonCancel")->click();
            }
        }
        // Visibility is read after the last step and before the fallback reject, so stillOpen
        // tells whether the steps alone closed the dialog.
        if (stillOpen != nullptr) {
            *stillOpen = form.isVisible();
        }
        // A dialog still open is rejected so that edit() returns and the test does not wait in the
        // modal loop.
        if (form.isVisible()) {
            form.reject();
        }
    });
    return form.edit(settings);
}

void TAutoAlarmFormTest::whatTheDialogStores_data() {
    // Columns, in order: the words before, the steps played, the expected return of edit(), the
    // words after.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("after");

    const QStringList two{QStringLiteral("футбол"), QStringLiteral("кино")};
    // Text left in the edit when OK is pressed is stored as a new keyword after the two existing
    // ones.
    QTest::newRow("typed, then ОК") << two << QStringList{"type:лига чемпионов", "ok"} << true
                                    << (two + QStringList{QStringLiteral("лига чемпионов")});
    QTest::newRow("Enter adds, ОК keeps it") << QStringList{} << QStringList{"type:новости", "enter", "ok"}
                                             << true << QStringList{QStringLiteral("новости")};
    // A second Enter with the same text must not store it twice; the expected list holds it once.
    QTest::newRow("Enter twice adds once")
        << QStringList{} << QStringList{"type:новости", "enter", "enter", "ok"} << true
        << QStringList{QStringLiteral("новости")};
    QTest::newRow("added, then ОК") << two << QStringList{"type:сериал", "add", "ok"} << true
                                    << (two + QStringList{QStringLiteral("сериал")});
    // Replace overwrites the selected row, here the second word, with the typed text, and OK then
    // adds no further copy of it.
    QTest::newRow("replaced, then ОК adds no copy")
        << two << QStringList{"select:1", "type:мультфильм", "replace", "ok"} << true
        << QStringList{QStringLiteral("футбол"), QStringLiteral("мультфильм")};
    QTest::newRow("nothing typed, ОК") << two << QStringList{"ok"} << true << two;
    // Cancel makes edit() return false and leaves the settings as they were, although Enter had
    // added the word inside the dialog.
    QTest::newRow("typed, then Отмена")
        << two << QStringList{"type:сериал", "enter", "cancel"} << false << two;
}

void TAutoAlarmFormTest::whatTheDialogStores() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, steps);
    QFETCH(bool, accepted);
    QFETCH(QStringList, after);

    Settings settings;
    settings.AutoAlarmCount = static_cast<int>(stored.size());
    // Settings count words from 1, so list index k goes into slot k + 1 and the count equals the
    // list size.
    for (int k = 0; k < stored.size(); ++k) {
        settings.AutoAlarmWords[static_cast<std::size_t>(k + 1)] = cp(stored[k]);
    }
    TAutoAlarmForm form;
    // Starting at true makes the check below fail if run never wrote the flag.
    bool stillOpen = true;
    QCOMPARE(run(form, settings, steps, &stillOpen), accepted);
    // Every row ends with OK or Cancel, so the dialog must have closed by itself before run's
    // fallback reject.
    QVERIFY(!stillOpen);
    QCOMPARE(storedWords(settings), after);
}

void TAutoAlarmFormTest::aFullListSaysSo() {
    Settings settings;
    // Fills every slot with w1, w2, and so on, so the list is already full when the dialog opens.
    settings.AutoAlarmCount = AutoAlarmCapacity;
    for (int k = 1; k <= AutoAlarmCapacity; ++k) {
        settings.AutoAlarmWords[static_cast<std::size_t>(k)] = "w" + std::to_string(k);
    }
    TAutoAlarmForm form;
    // Looked up once before the dialog runs; the same label is read inside the timer and after the
    // run.
    auto* full = form.findChild<QLabel*>(QStringLiteral("LabelFull"));
    QVERIFY(full != nullptr);
    bool fullShown = false;
    bool addEnabled = true;
    // This single shot is queued before run's own, so on the same zero delay it sees the dialog as
    // it opened, before any step.
    QTimer::singleShot(0, &form, [&] {
        fullShown = full->isVisible();
        addEnabled = form.findChild<QPushButton*>(QStringLiteral("ButtonAdd"))->isEnabled();
        // A screenshot is taken only when the variable names a folder; the typed text makes the
        // picture show a keyword waiting.
        if (const QByteArray dir = qgetenv("KANAVO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            form.findChild<QLineEdit*>(QStringLiteral("AutoAlarmEdit"))->setText(QStringLiteral("ещё одно"));
            form.grab().save(
                QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("autoalarm-full.png")));
        }
    });
    // Neither Enter nor ОК drops the typed keyword: the dialog stays open on the message.
    bool stillOpen = false;
    // The steps never close the full dialog, so run rejects it and edit() returns false.
    QVERIFY(!run(form, settings, {"type:ещё одно", "enter", "ok"}, &stillOpen));
    QVERIFY(fullShown);
    // The message must contain the capacity as a number.
    QVERIFY(full->text().contains(QString::number(AutoAlarmCapacity)));
    QVERIFY(!addEnabled);
    QVERIFY(stillOpen);
    QCOMPARE(settings.AutoAlarmCount, AutoAlarmCapacity);

    // With a line deleted there is room again, and ОК takes the keyword.
    QTimer::singleShot(0, &form, [&] {
        // The delete click frees one slot; the check on w2 below shows that w1 was the word
        // removed.
        form.findChild<QPushButton*>(QStringLiteral("ButtonDel"))->click();
        fullShown = full->isVisible();
    });
    // The delete timer was queued first, so the keyword is typed and OK pressed only after a slot
    // is free.
    QVERIFY(run(form, settings, {"type:ещё одно", "ok"}, &stillOpen));
    QVERIFY(!fullShown);
    // One word removed and one added bring the count back to capacity.
    QCOMPARE(settings.AutoAlarmCount, AutoAlarmCapacity);
    // The remaining words keep their order and the new keyword is stored last.
    QCOMPARE(storedWords(settings).first(), QStringLiteral("w2"));
    QCOMPARE(storedWords(settings).last(), QStringLiteral("ещё одно"));
}

// QTEST_MAIN supplies the application object the widgets need and runs every private slot.
QTEST_MAIN(TAutoAlarmFormTest)
#include "TAutoAlarmFormTest.moc"
