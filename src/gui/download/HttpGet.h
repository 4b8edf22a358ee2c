#pragma once
// One HTTP GET on Qt's network access: the body goes into a device as it arrives, never
// held whole; redirects are followed between web addresses only (never to a file, never
// from https down to http); a transfer that brings no data for the stall limit, or more
// than the size limit, fails; and a name under the reserved domain "invalid" is refused
// without a lookup. Exactly one outcome is reported per start, unless the caller aborts.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace kanavo {

class HttpGet : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(HttpGet)

public:
    enum class Outcome {
        Success,      // a success status, and the whole body is in the device
        Failure,      // an error status, a broken or stalled transfer, too much data
        HostNotFound, // the server's host name cannot be found
    };

    // A transfer fails when no data comes for `stallLimit`, or when the body would grow
    // beyond `sizeLimit` bytes.
    HttpGet(QNetworkAccessManager& manager, std::chrono::milliseconds stallLimit, qint64 sizeLimit,
            QObject* parent = nullptr);
    ~HttpGet() override;

    // GETs `url` into `body`, which stays the caller's and must outlive the transfer. The
    // request carries nothing of ours: no query, header or cookie is added.
    void start(const QUrl& url, QIODevice* body);
    // Stops the transfer; no outcome follows.
    void abort();
    bool running() const;
    // The Content-Type header of the last response.
    const QByteArray& contentType() const { return m_contentType; }

signals:
    // Bytes received so far, and the bytes expected (-1 when the server does not say).
    void progress(qint64 received, qint64 expected);
    // `address` is where the request ended, after the redirects it followed.
    void finished(kanavo::HttpGet::Outcome outcome, const QUrl& address);

private:
    void onReadyRead();
    void onMetaData();
    void onRedirected(const QUrl& target);
    void onFinished();
    void onStalled();
    // Ends the transfer with `outcome`, reported after the current event.
    void fail(Outcome outcome);
    void report(Outcome outcome, const QUrl& address);
    void release();

    QNetworkAccessManager& m_manager;
    QPointer<QNetworkReply> m_reply;
    QIODevice* m_body = nullptr;
    QTimer m_stall;
    std::chrono::milliseconds m_stallLimit;
    qint64 m_sizeLimit;
    qint64 m_written = 0;
    qint64 m_expected = -1;
    bool m_errorPage = false;
    QByteArray m_contentType;
    unsigned m_generation = 0;
};

} // namespace kanavo
