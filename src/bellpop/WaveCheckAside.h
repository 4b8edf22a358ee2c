#pragma once
// The sound file's check run off the GUI thread: a path on a stalled network mount may
// keep it waiting for ever, and the reminder window must show and answer meanwhile.

#include <QObject>
#include <QString>

#include <functional>

namespace bellpop {

// Runs isPlayableWaveFile(path) on a thread of its own and hands the answer to `done` on
// `receiver`'s thread. Once the receiver is gone nothing is handed over; a check that never
// returns is left behind and costs one idle thread.
void checkWaveFileAside(const QString& path, QObject* receiver, std::function<void(bool playable)> done);

} // namespace bellpop
