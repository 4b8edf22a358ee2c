/*
 * Fetches one web address into a device the caller supplies, with a cap on size and a timer that
 * fails a transfer when data stops coming. start resets the counters, checks the address and
 * issues the GET. The reply's signals then drive onMetaData, onReadyRead, onRedirected and
 * onFinished, and each of these restarts the stall timer. Every failure goes through fail, which
 * aborts the transfer and then reports. Outcomes leave through report as a queued finished signal
 * tagged with m_generation; abort and each later report bump that counter, which drops any outcome
 * still waiting.
 */
#include "HttpGet.h"

#include "download/ServerAddress.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kanavo {
namespace {

// Accepts only valid http or https addresses that name a host, in any letter case.
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace

HttpGet::HttpGet(QNetworkAccessManager& manager, std::chrono::milliseconds stallLimit, qint64 sizeLimit,
                 QObject* parent)
    : QObject(parent), m_manager(manager), m_stallLimit(stallLimit), m_sizeLimit(sizeLimit) {
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, &HttpGet::onStalled);
}

HttpGet::~HttpGet() {
    abort();
}

void HttpGet::start(const QUrl& url, QIODevice* body) {
    // Cancels any earlier transfer and its queued outcome before the fields are reused.
    abort();
    m_body = body;
    m_written = 0;
    m_expected = -1;
    m_errorPage = false;
    m_contentType.clear();
    // Rejected addresses create no reply, so running() stays false and only the queued outcome
    // follows.
    if (!isWebAddress(url)) {
        report(Outcome::Failure, url);
        return;
    }
    if (neverResolves(url.host().toStdString())) {
        report(Outcome::HostNotFound, url);
        return;
    }
    QNetworkRequest request(url);
    // Each redirect is checked before it is followed (onRedirected).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpGet::onReadyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpGet::onMetaData);
    connect(m_reply, &QNetworkReply::redirected, this, &HttpGet::onRedirected);
    connect(m_reply, &QNetworkReply::finished, this, &HttpGet::onFinished);
    // The restarts without an argument elsewhere reuse this interval.
    m_stall.start(m_stallLimit);
}

bool HttpGet::running() const {
    return !m_reply.isNull();
}

// release comes before reply->abort so the reply is already disconnected when its abort ends it,
// and onFinished does not run for a cancelled transfer.
void HttpGet::abort() {
    ++m_generation;
    m_stall.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        release();
        reply->abort();
    }
}

void HttpGet::release() {
    m_stall.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        // Deleted later rather than at once, because this can run inside one of the reply's own
        // signals.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

void HttpGet::onReadyRead() {
    m_stall.start();
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty() || m_errorPage) {
        return; // the page of an error status is neither the body nor progress
    }
    // Checked before writing, so an oversized chunk writes nothing. With a limit of 1000, 900
    // already written and a chunk of 200, 1100 > 1000 and the transfer fails.
    if (m_written + data.size() > m_sizeLimit) {
        fail(Outcome::Failure);
        return;
    }
    if (m_body->write(data) != data.size()) {
        fail(Outcome::Failure); // a full disk, say
        return;
    }
    m_written += data.size();
    // Counted here rather than taken from the reply's own progress signal, which Qt holds
    // back when data comes faster than ten times a second, so a transfer that stops early
    // would never show what did arrive.
    emit progress(m_written, m_expected);
}

void HttpGet::onMetaData() {
    m_stall.start();
    m_contentType = m_reply->rawHeader("Content-Type");
    // A status of 400 or above makes onReadyRead drop the body; onFinished still reports the
    // status as a failure.
    m_errorPage = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    m_expected = known && length >= 0 ? length : -1;
    // A declared length over the limit fails before any body arrives. An unknown length stays -1
    // and passes this check.
    if (m_expected > m_sizeLimit) {
        fail(Outcome::Failure);
    }
}

void HttpGet::onRedirected(const QUrl& target) {
    m_stall.start();
    const bool downgrade =
        m_reply->url().scheme().toLower() == u"https" && target.scheme().toLower() == u"http";
    if (!isWebAddress(target) || downgrade) {
        fail(Outcome::Failure);
    } else if (neverResolves(target.host().toStdString())) {
        fail(Outcome::HostNotFound);
    } else {
        // Under the user-verified policy Qt follows the redirect only after this signal. Without
        // it, the reply stops at the redirect.
        emit m_reply->redirectAllowed();
    }
}

void HttpGet::onStalled() {
    fail(Outcome::Failure);
}

void HttpGet::fail(Outcome outcome) {
    if (!m_reply) {
        return;
    }
    // Taken before abort, which clears m_reply. The early return keeps a second failure from
    // reporting again.
    const QUrl address = m_reply->url();
    abort();
    report(outcome, address);
}

void HttpGet::onFinished() {
    if (!m_reply) {
        return;
    }
    // The drain can fail on size or on writing and clear m_reply, so the next check is needed.
    onReadyRead(); // whatever came with the end
    if (!m_reply) {
        return;
    }
    const QNetworkReply::NetworkError error = m_reply->error();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl address = m_reply->url();
    release();
    if (error == QNetworkReply::HostNotFoundError) {
        report(Outcome::HostNotFound, address);
    } else if (error != QNetworkReply::NoError || status < 200 || status > 299) {
        report(Outcome::Failure, address);
    } else {
        report(Outcome::Success, address);
    }
}

void HttpGet::report(Outcome outcome, const QUrl& address) {
    // After the current event, so that a caller never sees the outcome inside its own call.
    // An abort in between cancels it.
    const unsigned generation = ++m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, outcome, address] {
            // The queued call also goes nowhere once this object is destroyed, because the object
            // is the context of invokeMethod.
            if (generation == m_generation) {
                emit finished(outcome, address);
            }
        },
        Qt::QueuedConnection);
}

} // namespace kanavo
