// kanavo_bench_rest [SECONDS]: the CPU a window uses at rest, over the same stretch of wall
// time, for a bare Qt window whose 20 ms timer has an empty slot and for the viewer showing
// the now view of a 200-channel week on the real clock; then their ratio. Runs off screen
// unless QT_QPA_PLATFORM says otherwise; pin it to one core (taskset -c 1) for steady figures.
#include "MainForm.h"
#include "SampleWeek.h"
#include "alarms/Reminders.h"
#include "base/UserMessages.h"
#include "weekwriter/WeeklyFileWriter.h"

#include <QApplication>
#include <QDate>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace kanavo;

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Lets the event loop run for `seconds` of wall time and gives the CPU it took.
double cpuOver(double seconds) {
    // Settle first: the first paints and the start-up tick are not the resting cost.
    QTimer::singleShot(1000, [] { QApplication::exit(0); });
    QApplication::exec();
    const double before = cpuSeconds();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [] { QApplication::exit(0); });
    QApplication::exec();
    return cpuSeconds() - before;
}

struct SilentMessages : UserMessages {
    void showMessage(const std::string& text) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
    }
    bool askYesNo(const std::string&) override { return true; }
};

struct NoReminders : Reminders {
    void ExecuteAlarm(const std::string&, int, int, const std::string&, const std::optional<Logo32>&,
                      const std::string&, bool) override {}
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 15.0;
    if (seconds <= 0) {
        std::fputs("usage: kanavo_bench_rest [SECONDS]\n", stderr);
        return 2;
    }

    double bare = 0;
    {
        QWidget window;
        window.resize(1280, 800);
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [] {});
        timer.start(20);
        window.show();
        bare = cpuOver(seconds);
    }

    // This week's file, so that the now view shows programmes of today.
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "kanavo-bench-rest";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "TV");
    const QDate today = QDate::currentDate();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const TDateTime weekStart = encodeDate(monday.year(), monday.month(), monday.day());
    {
        const std::vector<std::uint8_t> bytes =
            writeWeeklyFile(weekStart, makeSampleWeek(weekStart, kSampleMaxChannels));
        std::ofstream(home / "TV" / "week.knv", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    SilentMessages messages;
    NoReminders reminders;
    double viewer = 0;
    {
        AppContext context;
        context.programDir = home / "";
        context.settingsFile = home / "Kanavo2.ini";
        context.messages = &messages;
        context.reminders = &reminders;
        context.openUrl = [](const QUrl&) {};
        context.autostartFolder = home / "autostart";
        TMainForm form(context);
        form.resize(1280, 800);
        form.show();
        viewer = cpuOver(seconds);
        form.hide();
    }
    std::filesystem::remove_all(home);

    std::printf("wall time each        %8.1f s\n", seconds);
    std::printf("bare window, CPU      %8.3f s\n", bare);
    std::printf("viewer at rest, CPU   %8.3f s\n", viewer);
    std::printf("ratio                 %8.2f\n", bare > 0 ? viewer / bare : 0.0);
    return 0;
}
