#include "OpenReminders.h"

#include "ReminderWindow.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace bellpop {
namespace {

// Each further open reminder moves one place right and down, wrapping after a few.
constexpr int kCascadeSlots = 8;

// The open windows, in the order they opened.
std::vector<QPointer<ReminderWindow>>& openWindows() {
    static std::vector<QPointer<ReminderWindow>> windows;
    std::erase_if(windows, [](const QPointer<ReminderWindow>& w) { return w.isNull(); });
    return windows;
}

// While "Закрыть все" closes them, the others are not told after each one.
bool closingAll = false;

void offerCloseAll() {
    if (closingAll) {
        return;
    }
    auto& windows = openWindows();
    for (const QPointer<ReminderWindow>& window : windows) {
        window->setCloseAllOffered(windows.size() > 1);
    }
}

// The reminders are not windows that keep the program running: they end with its event
// loop. Left open they would play on and keep their sounds past the application object.
void endWithTheEventLoop() {
    static bool connected = false;
    if (connected || QCoreApplication::instance() == nullptr) {
        return;
    }
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        closingAll = true;
        const std::vector<QPointer<ReminderWindow>> windows = openWindows();
        for (const QPointer<ReminderWindow>& window : windows) {
            delete window.data();
        }
        closingAll = false;
    });
}

} // namespace

int addOpenReminder(ReminderWindow* window) {
    endWithTheEventLoop();
    auto& windows = openWindows();
    const int slot = static_cast<int>(windows.size()) % kCascadeSlots;
    windows.emplace_back(window);
    offerCloseAll();
    return slot;
}

void removeOpenReminder(ReminderWindow* window) {
    auto& windows = openWindows();
    const auto found = std::find(windows.begin(), windows.end(), window);
    if (found == windows.end()) {
        return;
    }
    windows.erase(found);
    offerCloseAll();
}

void closeAllReminders() {
    closingAll = true;
    const std::vector<QPointer<ReminderWindow>> windows = openWindows();
    for (const QPointer<ReminderWindow>& window : windows) {
        if (window != nullptr) {
            window->close();
        }
    }
    closingAll = false;
    offerCloseAll();
}

} // namespace bellpop
