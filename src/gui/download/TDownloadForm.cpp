/*
 * Runs the download dialog. showEvent starts the exchange once, and FormShow fetches the news page
 * into an in-memory buffer. WebBrowserDocumentComplete shows that page and tells DownloadSession
 * whether it arrived at its own address; when the session then moves to Requesting, requestFile
 * opens a TransferFile and GETs the weekly file into it. transferFinished keeps the file only if
 * every write reached it, the GET succeeded and isWeeklyFileOf accepts it. Each step ends with
 * mirror, so the labels, status text, stop picture and button caption follow the session.
 */
#include "TDownloadForm.h"

#include "BuiltInArtwork.h"
#include "GuiText.h"
#include "NewsView.h"
#include "download/DownloadWeek.h"
#include "download/ServerAddress.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <limits>

namespace kanavo {
namespace {

constexpr int kStopSide = 32;

// No proxy is used when it is switched off or has no host. A port outside 1..65535, such as 70000
// or 0, is passed on as 0.
QNetworkProxy proxyOf(const ProxySettings& proxy) {
    if (!proxy.use || proxy.host.empty()) {
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    const int port = proxy.port > 0 && proxy.port <= std::numeric_limits<quint16>::max() ? proxy.port : 0;
    return QNetworkProxy(QNetworkProxy::HttpProxy, fromCp(proxy.host), static_cast<quint16>(port));
}

QUrl urlOf(const std::string& address) {
    return QUrl(fromCp(address));
}

} // namespace

TDownloadForm::TDownloadForm(DownloadRequest request, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)), m_session(receiveUrl(m_request.settings.server)) {
    setWindowTitle(QStringLiteral("Скачивание ТВ программы"));
    // A fixed box with only a close button in its title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    build();
    m_network = new QNetworkAccessManager(this);
    // Both transfers share one manager and the same stall limit, but each has its own size limit:
    // one for the page, one for the file.
    m_newsGet = new HttpGet(*m_network, m_request.stallLimit, m_request.maxPageBytes, this);
    m_fileGet = new HttpGet(*m_network, m_request.stallLimit, m_request.maxFileBytes, this);
    connect(m_newsGet, &HttpGet::finished, this, &TDownloadForm::WebBrowserDocumentComplete);
    connect(m_fileGet, &HttpGet::progress, this, &TDownloadForm::HTTPPacketRecvd);
    connect(m_fileGet, &HttpGet::finished, this,
            [this](HttpGet::Outcome outcome) { transferFinished(outcome); });
    connect(m_button, &QPushButton::clicked, this, &TDownloadForm::ButtonClick);
    // The labels and button show the session's first state before the dialog appears.
    mirror();
}

TDownloadForm::~TDownloadForm() {
    // The aborts stop any running transfer, so no outcome reaches a dialog being destroyed, and
    // the QFile and TransferFile are released.
    stopTransfer();
}

void TDownloadForm::build() {
    m_label1 = new QLabel(QStringLiteral("Установка соединения с сервером"), this);
    m_label2 = new QLabel(QStringLiteral("Запрос новых ТВ программ"), this);
    m_label3 = new QLabel(QStringLiteral("Скачивание ТВ программы"), this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);
    m_imageStop = new QLabel(this);
    m_imageStop->setPixmap(artwork::builtInBitmap(artwork::kStop));
    m_imageStop->setFixedSize(kStopSide, kStopSide);
    // The hidden stop picture keeps its room, so the status text does not shift when the picture
    // toggles.
    QSizePolicy keepRoom = m_imageStop->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_imageStop->setSizePolicy(keepRoom);
    m_labelStop = new QLabel(this);
    m_labelStop->setWordWrap(true);
    // The height is two text lines plus 4 pixels, so a longer status never resizes the row.
    m_labelStop->setFixedHeight(2 * m_labelStop->fontMetrics().lineSpacing() + 4);
    m_button = new QPushButton(this);
    m_button->setDefault(true);
    m_webBrowser = new NewsView(this);
    // Return stays with the button unless the user clicks into the page.
    m_webBrowser->setFocusPolicy(Qt::ClickFocus);

    const std::pair<QWidget*, const char*> names[] = {
        {m_label1, "Label1"},           {m_label2, "Label2"},         {m_label3, "Label3"},
        {m_progressBar, "ProgressBar"}, {m_imageStop, "ImageStop"},   {m_labelStop, "LabelStop"},
        {m_button, "Button"},           {m_webBrowser, "WebBrowser"},
    };
    for (const auto& [widget, name] : names) {
        widget->setObjectName(QString::fromLatin1(name));
    }

    auto* status = new QHBoxLayout;
    status->addWidget(m_imageStop, 0, Qt::AlignTop);
    status->addWidget(m_labelStop, 1);
    status->addWidget(m_button, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_label2);
    layout->addWidget(m_label3);
    layout->addWidget(m_progressBar);
    layout->addLayout(status);
    layout->addWidget(m_webBrowser, 1);
    setFixedSize(480, 420);
    m_button->setFocus();
}

QString TDownloadForm::receiveAddress() const {
    return fromCp(receiveUrl(m_request.settings.server));
}

void TDownloadForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_started) {
        return; // the exchange starts once per dialog, not on every activation
    }
    m_started = true;
    // The dialog is centred on the available area of the screen it is shown on.
    if (const QScreen* shown = screen()) {
        move(shown->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TDownloadForm::FormShow() {
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_network->setProxy(proxyOf(m_request.settings.proxy));
    mirror();
    // QBuffer ignores setData while it is open, so the buffer is closed before it is emptied and
    // reopened for the new fetch.
    m_page.close();
    m_page.setData(QByteArray());
    m_page.open(QIODevice::WriteOnly);
    m_newsGet->start(urlOf(newsPageUrl(m_request.settings.server)), &m_page);
}

void TDownloadForm::WebBrowserDocumentComplete(HttpGet::Outcome outcome, const QUrl& address) {
    // The buffer is closed before its data is read or shown.
    m_page.close();
    if (outcome == HttpGet::Outcome::Success) {
        m_webBrowser->showPage(m_page.data(), m_newsGet->contentType());
    }
    // A page that ended elsewhere (a redirect, an error) is no proof of the connection.
    const bool atNewsPage =
        outcome == HttpGet::Outcome::Success && address == urlOf(newsPageUrl(m_request.settings.server));
    m_session.newsLoaded(atNewsPage, m_request.settings.proxy.use);
    mirror();
    // Only the Requesting state goes on to the file; any other state ends the exchange with the
    // page.
    if (m_session.state() == DownloadState::Requesting) {
        requestFile();
    }
}

void TDownloadForm::requestFile() {
    m_session.requestFile();
    // Stale transfers left in the week folder are cleared before a new TransferFile is made there.
    removeStaleTransfers(m_request.weekFolder, std::filesystem::file_time_type::clock::now());
    try {
        m_body = std::make_unique<TransferFile>(m_request.weekFolder, m_request.fileName);
        m_bodyFile = std::make_unique<QFile>(QFile::decodeName(m_body->path().c_str()));
        if (!m_bodyFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            throw std::runtime_error("cannot write the body file");
        }
    } catch (const std::exception&) {
        // Any exception, including the failed open just above, releases what was made and reports
        // a failed transfer without starting the GET.
        stopTransfer();
        m_session.transferFailed();
        mirror();
        return;
    }
    mirror();
    // The file's address is the receive address and the file name joined as plain strings, with no
    // separator added.
    m_fileGet->start(urlOf(receiveUrl(m_request.settings.server) + m_request.fileName), m_bodyFile.get());
}

void TDownloadForm::HTTPPacketRecvd(qint64 received, qint64 expected) {
    // For example, expected 2000000 gives range 0..2000000, and received is clamped so the bar
    // never overfills. An unknown length (-1), or one above INT_MAX, turns the bar into a busy
    // indicator.
    if (expected > 0 && expected <= std::numeric_limits<int>::max()) {
        m_progressBar->setRange(0, static_cast<int>(expected));
        m_progressBar->setValue(static_cast<int>(std::min(received, expected)));
    } else {
        m_progressBar->setRange(0, 0); // no length from the server: a busy bar
    }
}

void TDownloadForm::transferFinished(HttpGet::Outcome outcome) {
    // An outcome that arrives outside the Downloading state is ignored.
    if (m_session.state() != DownloadState::Downloading) {
        return;
    }
    // The flush and error state are read before reset closes the QFile, so a failed write counts
    // as a failed transfer even after a successful GET.
    const bool written = m_bodyFile->flush() && m_bodyFile->error() == QFileDevice::NoError;
    m_bodyFile.reset();
    if (outcome == HttpGet::Outcome::Success && written &&
        isWeeklyFileOf(m_body->path(), m_request.week, m_request.bannerLoads)) {
        // place may leave m_finalFile empty; that ending is then treated as a failure.
        m_finalFile = m_body->place(m_request.fileName);
    }
    m_body.reset();
    if (m_finalFile) {
        m_session.transferSucceeded();
    } else if (outcome == HttpGet::Outcome::HostNotFound) {
        m_session.hostNotFound();
    } else {
        m_session.transferFailed();
    }
    // A busy bar (maximum 0) is turned into a 0..1 range, shown full after success and empty
    // otherwise.
    if (m_progressBar->maximum() == 0) {
        m_progressBar->setRange(0, 1);
        m_progressBar->setValue(m_finalFile ? 1 : 0);
    }
    mirror();
}

void TDownloadForm::ButtonClick() {
    // After success the button reads OK and accepts; before it, the button cancels.
    if (m_session.succeeded()) {
        accept();
        return;
    }
    stopTransfer();
    m_session.cancel();
    mirror();
    // QDialog::reject is called directly, because this class's reject comes back here.
    QDialog::reject();
}

void TDownloadForm::reject() {
    ButtonClick();
}

void TDownloadForm::stopTransfer() {
    m_newsGet->abort();
    m_fileGet->abort();
    m_bodyFile.reset();
    m_body.reset();
}

// boldStep picks the one label set in bold: step 2 bolds Label2. Any value other than 1..3 leaves
// all three labels normal.
void TDownloadForm::mirror() {
    QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    const int step = m_session.boldStep();
    m_label1->setFont(step == 1 ? bold : normal);
    m_label2->setFont(step == 2 ? bold : normal);
    m_label3->setFont(step == 3 ? bold : normal);
    m_labelStop->setText(fromCp(m_session.status()));
    m_imageStop->setVisible(m_session.stopShown());
    m_button->setText(m_session.over() ? QStringLiteral("OK") : QStringLiteral("Отмена"));
}

} // namespace kanavo
