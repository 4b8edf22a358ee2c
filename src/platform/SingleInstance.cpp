#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kanavo {
namespace {

constexpr QByteArrayView kComeForward = "come forward\n";
// How long a later copy waits on a copy that does not answer before it gives up on it.
constexpr int kAnswerWaitMs = 2000;
// How often a copy holding the lock is asked again while it may still be starting.
constexpr int kAnswerPollMs = 50;

// File names without spaces or slashes: "Kanavo v2.0" becomes "Kanavo-v2.0".
QString fileBaseName(const QString& instanceName) {
    QString result;
    for (const QChar c : instanceName) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'_' || c == u'-';
        result += plain ? c : u'-';
    }
    return result.isEmpty() ? QStringLiteral("instance") : result;
}

// Whether a live process holds the lock file: the lock file's writer keeps an exclusive
// flock on it for as long as it runs, and the system drops it when the process ends,
// whatever the file's contents say.
bool heldByLiveProcess(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QString defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

SingleInstance::SingleInstance(const QString& instanceName, const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : folder),
      m_baseName(fileBaseName(instanceName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath() const {
    return QDir(m_folder).filePath(m_baseName + QStringLiteral(".lock"));
}

QString SingleInstance::serverPath() const {
    return QDir(m_folder).filePath(m_baseName + QStringLiteral(".socket"));
}

bool SingleInstance::otherCopyAnswers() const {
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    const bool answers = socket.waitForConnected(kAnswerWaitMs);
    socket.abort();
    return answers;
}

bool SingleInstance::otherCopyAnswersWithin(int waitMs) const {
    const QDeadlineTimer deadline(waitMs);
    while (!otherCopyAnswers()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(kAnswerPollMs);
    }
    return true;
}

SingleInstance::Outcome SingleInstance::acquire() {
    // A copy that answers is alive whatever its lock file looks like (the stale-lock test
    // compares the owner's process name, which a renamed or re-named program can defeat).
    if (otherCopyAnswers()) {
        return Outcome::AlreadyRunning;
    }
    QDir().mkpath(m_folder);
    const QString path = lockFilePath();
    m_lock = std::make_unique<QLockFile>(path);
    // A running copy holds the lock for as long as it runs, so age says nothing.
    m_lock->setStaleLockTime(0);
    // The lock counts only while a running copy answers behind it. Anything else (a file
    // left empty or half written by a crash or a full disk, an owner that is gone or is
    // another program, a copy that no longer answers) would lock every later start out
    // for good, so it is taken over. The second round sees whoever took it meanwhile.
    for (int round = 0; round < 2; ++round) {
        if (m_lock->tryLock(0)) {
            listen();
            return Outcome::First;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_error = QStringLiteral("cannot create the lock file %1").arg(path);
            m_lock.reset();
            return Outcome::Unavailable;
        }
        // A copy that is starting holds its lock a moment before it listens.
        const bool held = heldByLiveProcess(path);
        if (held && otherCopyAnswersWithin(kAnswerWaitMs)) {
            return Outcome::AlreadyRunning;
        }
        // A lock nobody holds is removed only if it is still free at that moment (it is
        // locked first), so two later copies do not each take the other's fresh lock away.
        if (held) {
            QFile::remove(path);
        } else {
            m_lock->removeStaleLockFile();
        }
    }
    m_error = QStringLiteral("cannot take over the stale lock file %1").arg(path);
    m_lock.reset();
    return Outcome::Unavailable;
}

void SingleInstance::listen() {
    // The lock is ours, so a socket at this place was left by a copy that died.
    QLocalServer::removeServer(serverPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine() == kComeForward) {
                        emit comeForwardRequested();
                    }
                }
                // A peer that sends a long line without an end is not one of us.
                if (socket->bytesAvailable() > kComeForward.size()) {
                    socket->abort();
                }
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (!m_server->listen(serverPath())) {
        m_error = QStringLiteral("cannot listen at %1: %2").arg(serverPath(), m_server->errorString());
    }
}

bool SingleInstance::askToComeForward() {
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(kAnswerWaitMs)) {
        return false;
    }
    if (socket.write(kComeForward.data(), kComeForward.size()) != kComeForward.size()) {
        return false;
    }
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kAnswerWaitMs)) {
            return false;
        }
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kAnswerWaitMs);
    }
    return true;
}

} // namespace kanavo
