#pragma once
// The real main window on the offscreen platform, with a home folder of its own holding a
// sample week, its own settings file, a fixed clock, message boxes answered ahead of time
// and reminders recorded instead of shown.
#include "MainForm.h"
#include "SampleWeek.h"
#include "TarnGlyphButton.h"
#include "TarnList.h"
#include "TestFiles.h"
#include "alarms/Reminders.h"
#include "base/Cp1251.h"
#include "base/FixedClock.h"
#include "weekwriter/WeeklyFileWriter.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace kanavo::test {

// Message boxes answered ahead of time, and what they said.
struct AnsweredMessages : UserMessages {
    void showMessage(const std::string& text) override {
        shown << QString::fromStdString(cp1251::toUtf8(text));
    }
    bool askYesNo(const std::string& text) override {
        showMessage(text);
        if (whileAsking) {
            whileAsking();
        }
        return answer;
    }
    QStringList shown;
    bool answer = true;
    // Runs while a question is open, as if the person took their time to answer.
    std::function<void()> whileAsking;
};

struct RecordedReminder {
    QString channel;
    int hour = 0;
    int minute = 0;
    QString text;
    bool hasLogo = false;
};

struct RecordedReminders : Reminders {
    void ExecuteAlarm(const std::string& channel, int hour, int minute, const std::string& text,
                      const std::optional<Logo32>& logo, const std::string&, bool) override {
        calls.push_back({QString::fromStdString(cp1251::toUtf8(channel)), hour, minute,
                         QString::fromStdString(cp1251::toUtf8(text)), logo.has_value()});
    }
    std::vector<RecordedReminder> calls;
};

inline const TDateTime kSampleMonday = encodeDate(2026, 12, 7);

class WindowHarness {
public:
    WindowHarness() : m_home(std::make_unique<ScratchFolder>("kanavo-window")) {
        writeWeek(6);
        clock.value = encodeDate(2026, 12, 9) + encodeTime(20, 30); // Wednesday evening
    }
    ~WindowHarness() { stop(); }

    // The sample week; `bannerAddress` (Windows-1251), when given, replaces its banner's.
    void writeWeek(int channels, const std::string& bannerAddress = {}) {
        WeekContent week = makeSampleWeek(kSampleMonday, channels);
        if (!bannerAddress.empty()) {
            week.banners.front().address = bannerAddress;
        }
        writeBytes(m_home->path() / "TV" / "week.knv", writeWeeklyFile(kSampleMonday, week));
    }
    void writeSettings(const char* text) { writeText(settingsFile(), text); }
    std::filesystem::path settingsFile() const { return m_home->path() / "Kanavo2.ini"; }

    // Creates and shows the window; false when it did not come up.
    bool start() {
        AppContext context;
        context.programDir = m_home->path() / "";
        context.settingsFile = settingsFile();
        context.clock = &clock;
        context.messages = &messages;
        context.reminders = &reminders;
        context.openUrl = [this](const QUrl& url) { opened.push_back(url); };
        context.autostartFolder = m_home->path() / "autostart";
        // The download dialog is never shown: the test counts it and closes it at once.
        context.runDownloadDialog = [this](TDownloadForm&) {
            ++downloadDialogs;
            return 0;
        };
        form = std::make_unique<TMainForm>(context);
        if (!keepSavedBounds) {
            form->resize(1280, 800);
        }
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    void stop() {
        if (form) {
            messages.answer = true;
            messages.whileAsking = nullptr;
            form->close();
            form.reset();
        }
    }

    template <typename T> T* child(const char* name) {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no child %s", name);
        }
        return found;
    }
    QString heading() { return child<QLabel>("LabelDay")->text(); }
    TTarnList* listing() { return child<TTarnList>("TarnList3"); }
    QString channelShown() { return child<QToolButton>("ButtonCanal")->text(); }
    // The label that plays the week's banner; null when the week has none.
    QLabel* banner() {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->movie() != nullptr) {
                return label;
            }
        }
        return nullptr;
    }
    // Runs the window's 20 ms timer for about `ticks` ticks.
    void tick(int ticks = 1) { QTest::qWait(25 * ticks); }

    // Whether the window opens with the bounds the settings give it, rather than 1280×800.
    bool keepSavedBounds = false;
    FixedClock clock;
    AnsweredMessages messages;
    RecordedReminders reminders;
    std::vector<QUrl> opened;
    int downloadDialogs = 0;
    std::unique_ptr<TMainForm> form;

private:
    std::unique_ptr<ScratchFolder> m_home;
};

} // namespace kanavo::test
