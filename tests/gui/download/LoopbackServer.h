#pragma once
// The download tests' web server (weekserver.py) in a child process on 127.0.0.1: started
// with its arguments, asked for its port, read back for the requests it received, ended
// with the test.

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace kanavo::test {

class LoopbackServer {
public:
    explicit LoopbackServer(const QStringList& arguments) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(KANAVO_PYTHON),
                        QStringList{QStringLiteral(KANAVO_WEEK_SERVER), QStringLiteral("--log"), logPath()} +
                            arguments);
        if (m_process.waitForStarted(10000)) {
            for (int i = 0; i < 100 && !m_process.canReadLine(); ++i) {
                m_process.waitForReadyRead(100);
            }
            m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt());
        }
    }
    ~LoopbackServer() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // 0 when the server did not start.
    quint16 port() const { return m_port; }
    QString address(const QString& scheme = QStringLiteral("http")) const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_port);
    }

    // The request paths received so far, oldest first.
    QStringList requests() const {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString logPath() const { return m_folder.filePath(QStringLiteral("requests.log")); }

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace kanavo::test
