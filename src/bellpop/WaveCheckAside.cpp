#include "WaveCheckAside.h"

#include "WaveCheck.h"

#include <QMetaObject>

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace bellpop {
namespace {

// Where the checking thread sends its answer. The receiver's destruction clears it under
// the same lock, so the answer is either posted to a live receiver (and dropped with it
// if it goes first) or not posted at all.
struct Relay {
    std::mutex lock;
    QObject* receiver = nullptr;
};

} // namespace

void checkWaveFileAside(const QString& path, QObject* receiver, std::function<void(bool playable)> done) {
    auto relay = std::make_shared<Relay>();
    relay->receiver = receiver;
    QObject::connect(receiver, &QObject::destroyed, [relay] {
        const std::lock_guard<std::mutex> hold(relay->lock);
        relay->receiver = nullptr;
    });
    const auto answer = [relay, done](bool playable) {
        const std::lock_guard<std::mutex> hold(relay->lock);
        if (relay->receiver != nullptr) {
            QMetaObject::invokeMethod(
                relay->receiver, [done, playable] { done(playable); }, Qt::QueuedConnection);
        }
    };
    try {
        // Detached: a check stuck on a dead mount must not hold up the program's exit.
        std::thread([answer, path] { answer(isPlayableWaveFile(path)); }).detach();
    } catch (const std::system_error&) {
        answer(false); // no thread to be had: a silent reminder
    }
}

} // namespace bellpop
