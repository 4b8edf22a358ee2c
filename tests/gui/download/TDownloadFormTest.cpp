/*
 * Tests TDownloadForm, the download dialog, against loopback web servers run as child processes: a
 * plain server over a temporary root, a proxy that forwards to it, and an https server when
 * openssl can make a certificate. initTestCase writes two weekly files and a news page once; each
 * test then uses its own scratch week folder. Most server tokens become the first path segment on
 * the plain server, and each outcome row pairs a token with the state the session must end in.
 * Checks cover the session state, the dialog's widgets against its session, the server logs, and
 * every file left in the week folder. The last test runs DownloadCommand with a scripted dialog
 * and adds the stored week to a WeekLibrary.
 */
#include "TDownloadForm.h"
#include "DownloadCommand.h"

#include "GuiText.h"
#include "LoopbackServer.h"
#include "WeekTestSupport.h"
#include "base/FixedClock.h"
#include "download/DownloadWeek.h"
#include "download/TransferFile.h"
#include "schedule/WeekLibrary.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <map>
#include <memory>

using namespace kanavo;
using namespace kanavo::test;

// Registers DownloadState as a metatype so it can be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(kanavo::DownloadState)

namespace {

// Upper bound, in milliseconds, for the waits on a session to end.
constexpr int kOutcomeWait = 20000;
// Midday on a day inside kThisWeek, used as the command test's clock.
const TDateTime kWednesday = encodeDate(2025, 12, 10) + encodeTime(12, 0);
const WeekRange kThisWeek{encodeDate(2025, 12, 8), encodeDate(2025, 12, 14)};
// The week that follows kThisWeek, also served from the root.
const WeekRange kNextWeek{encodeDate(2025, 12, 15), encodeDate(2025, 12, 21)};
// The file name the served this-week file has and is stored under.
const std::string kThisWeekFile = "12081214.knv";

// Every file of a folder with its bytes.
using FolderContents = std::map<std::string, std::string>;

FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    std::error_code error;
    // The error_code overload yields no entries for a missing folder instead of throwing, so a
    // folder that was never created reads as empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        contents[entry.path().filename().string()] = readText(entry.path());
    }
    return contents;
}

std::string bytesText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A port of 127.0.0.1 that nothing listens on.
quint16 closedPort() {
    QTcpServer probe;
    // Port 0 lets the system pick a free port; the probe closes when it goes out of scope, so
    // nothing listens on the returned port afterwards.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Pictures of the dialog for a person to look at, when KANAVO_SHOTS_DIR names a folder.
void saveShot(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("KANAVO_SHOTS_DIR");
    // Without the variable, no pictures are taken.
    if (!folder.isEmpty()) {
        widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
}

// A week of a realistic size, some tens of kilobytes, so that it arrives in several pieces.
WeekContent servedWeek(const char* channelPrefix) {
    std::string schedule = "[CANALS]\r\n";
    for (int i = 1; i <= 24; ++i) {
        schedule += std::to_string(i) + " " + channelPrefix + std::to_string(i) + "\r\n";
    }
    schedule += "[CANALS_END]\r\n";
    // A fixed seed gives the same 4000 lines on every run, so the served bytes, and the m_thisWeek
    // compared against them, are stable.
    unsigned noise = 12345;
    for (int line = 0; line < 4000; ++line) {
        noise = noise * 1103515245u + 12345u;
        schedule += std::to_string(line % 24) + ":" + std::to_string(noise % 60) + " Programme " +
                    std::to_string(noise >> 8) + "\r\n";
    }
    schedule += "[END]\r\n";
    // The week content holds the schedule text plus two small images keyed by address.
    return {schedule, {{"http://banner/one", tinyGif(1)}, {"http://banner/two", tinyGif(2)}}};
}

} // namespace

class TDownloadFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void outcomes_data();
    void outcomes();
    void endingMidTransfer_data();
    void endingMidTransfer();
    void anExistingWeekIsKept();
    void theNewsPageIsShownAndReachesNothingElse();
    void theCommandStoresTheMissingWeekAndItOpens_data();
    void theCommandStoresTheMissingWeekAndItOpens();

private:
    QString serverAddress(const QString& token) const;
    DownloadRequest requestFor(const std::filesystem::path& tv, const QString& server,
                               const QString& proxy = {});
    std::unique_ptr<TDownloadForm> startedForm(DownloadRequest request);
    void checkMirror(const TDownloadForm& form);

    // The served root, shared by every test of the run.
    QTemporaryDir m_root;
    // The exact bytes of the served this-week file, compared with what lands in the week folder.
    std::string m_thisWeek;
    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<LoopbackServer> m_proxy;
    // Null when openssl could not make a certificate; the https row is then skipped.
    std::unique_ptr<LoopbackServer> m_https;
};

void TDownloadFormTest::initTestCase() {
    QVERIFY(m_root.isValid());
    // Served files are laid out under kanavo/receive, the path that the requests in
    // theNewsPageIsShownAndReachesNothingElse show under the token.
    const std::filesystem::path receive =
        std::filesystem::path(m_root.path().toStdString()) / "kanavo" / "receive";
    const std::vector<std::uint8_t> thisWeek = writeWeeklyFile(kThisWeek.firstDay, servedWeek("Канал "));
    m_thisWeek = bytesText(thisWeek);
    writeBytes(receive / kThisWeekFile, thisWeek);
    writeBytes(receive / "12151221.knv", writeWeeklyFile(kNextWeek.firstDay, servedWeek("Next ")));
    // The page holds a script and relative links, so the news test can check that the script does
    // not run and nothing beyond the page and the week is fetched.
    writeText(receive / "news.htm",
              "<html><head><meta charset=\"utf-8\"><title>Новости</title>"
              "<script>document.write('script ran')</script></head>"
              "<body><h3>Новости Канаво</h3><p>Программа на неделю 08.12.2025 - 14.12.2025 готова.</p>"
              "<p><img src=\"logo.gif\"> <a href=\"elsewhere.htm\">Архив</a></p></body></html>");

    m_server = std::make_unique<LoopbackServer>(QStringList{QStringLiteral("--root"), m_root.path()});
    QVERIFY2(m_server->port() != 0, "the loopback web server did not start");
    // The proxy forwards to the plain server's port, so proxied rows reach the same files.
    m_proxy = std::make_unique<LoopbackServer>(
        QStringList{QStringLiteral("--proxy"), QString::number(m_server->port())});
    QVERIFY2(m_proxy->port() != 0, "the loopback proxy did not start");

    // An https server with a certificate of its own, which this process alone trusts.
    const QString cert = m_root.filePath(QStringLiteral("cert.pem"));
    const QString key = m_root.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), cert});
    // The https server is started only when openssl exits cleanly within a minute.
    if (openssl.waitForFinished(60000) && openssl.exitCode() == 0) {
        m_https = std::make_unique<LoopbackServer>(
            QStringList{QStringLiteral("--root"), m_root.path(), QStringLiteral("--tls"), cert, key});
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificates(QSslCertificate::fromPath(cert));
        // Adding the certificate to the default CA set makes this process's TLS connections accept
        // the https server.
        QSslConfiguration::setDefaultConfiguration(trusted);
    }
}

QString TDownloadFormTest::serverAddress(const QString& token) const {
    if (token == u"refused") {
        // A port nothing listens on, so the connection is refused.
        return QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    }
    if (token == u"unknown") {
        // A name under the reserved .invalid domain, which never resolves.
        return QStringLiteral("http://kanavo-test.invalid");
    }
    if (token == u"file") {
        // A file URL naming the temporary root rather than a web server.
        return QStringLiteral("file://") + m_root.path();
    }
    if (token == u"https") {
        // Empty when there is no https server; otherwise the https server under the ok path.
        return m_https ? m_https->address(QStringLiteral("https")) + QStringLiteral("/ok") : QString();
    }
    // Any other token becomes the first path segment on the plain server.
    return m_server->address() + QLatin1Char('/') + token;
}

DownloadRequest TDownloadFormTest::requestFor(const std::filesystem::path& tv, const QString& server,
                                              const QString& proxy) {
    DownloadRequest request;
    request.weekFolder = tv;
    request.week = kThisWeek;
    request.fileName = kThisWeekFile;
    request.settings.server = toCp(serverAddress(server));
    if (!proxy.isEmpty()) {
        request.settings.proxy = {true, "127.0.0.1", proxy == u"refused" ? closedPort() : m_proxy->port()};
    }
    return request;
}

std::unique_ptr<TDownloadForm> TDownloadFormTest::startedForm(DownloadRequest request) {
    auto form = std::make_unique<TDownloadForm>(std::move(request));
    // Showing the dialog starts the download; the news test checks that showing it again starts
    // nothing.
    form->show();
    return form;
}

void TDownloadFormTest::checkMirror(const TDownloadForm& form) {
    const DownloadSession& session = form.session();
    // Each widget must mirror the session: the status text, the stop image's visibility, the
    // button caption OK once the session is over and Отмена before, and bold text on exactly the
    // label of the session's bold step.
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LabelStop"))->text(), fromCp(session.status()));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("ImageStop"))->isVisible(), session.stopShown());
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button"))->text(),
             session.over() ? QStringLiteral("OK") : QStringLiteral("Отмена"));
    for (int step = 1; step <= 3; ++step) {
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label%1").arg(step))->font().bold(),
                 step == session.boldStep());
    }
}

void TDownloadFormTest::outcomes_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<int>("stallMs");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<DownloadState>("state");

    // The request's default size limit, used by every row that is not testing the limit.
    const qint64 big = DownloadRequest().maxFileBytes;
    // Thirty seconds, far more than any normal transfer takes, so only the stall rows reach their
    // limit.
    const int stall = 30000;
    const auto done = DownloadState::Done;
    const auto failed = DownloadState::Failed;
    const auto noConnection = DownloadState::NoConnection;
    const auto noHost = DownloadState::HostNotFound;
    QTest::newRow("success") << "ok"
                             << "" << stall << big << done;
    QTest::newRow("success, no length sent") << "nolength"
                                             << "" << stall << big << done;
    QTest::newRow("success after a redirect") << "redirect"
                                              << "" << stall << big << done;
    QTest::newRow("success over https") << "https"
                                        << "" << stall << big << done;
    // Through the proxy, the same ok path must end in Done.
    QTest::newRow("success through a proxy") << "ok"
                                             << "proxy" << stall << big << done;
    // Through a proxy, a news page redirected elsewhere does not stop the download, unlike the
    // direct case below.
    QTest::newRow("through a proxy the news page proves nothing") << "newsaway"
                                                                  << "proxy" << stall << big << done;
    QTest::newRow("404") << "missing"
                         << "" << stall << big << failed;
    QTest::newRow("an HTML page sent with 200") << "html"
                                                << "" << stall << big << failed;
    QTest::newRow("closed halfway") << "halfclose"
                                    << "" << stall << big << failed;
    QTest::newRow("closed halfway, no length sent") << "cut"
                                                    << "" << stall << big << failed;
    // Long enough for a busy machine to serve the news page within it.
    QTest::newRow("a stall") << "stall"
                             << "" << 2000 << big << failed;
    // A 10000-byte limit is below the served week's size of some tens of kilobytes, so the
    // transfer fails.
    QTest::newRow("far more than a week") << "ok"
                                          << "" << stall << qint64(10000) << failed;
    QTest::newRow("a redirect to a file") << "tofile"
                                          << "" << stall << big << failed;
    QTest::newRow("a proxy that refuses") << "ok"
                                          << "refused" << stall << big << failed;
    // A redirect to a host that does not resolve ends in HostNotFound rather than NoConnection.
    QTest::newRow("a redirect to an unknown host") << "lost"
                                                   << "" << stall << big << noHost;
    QTest::newRow("an unknown host through a proxy") << "unknown"
                                                     << "proxy" << stall << big << noHost;
    // Without a proxy, problems with the news page end in NoConnection, and the week file is not
    // asked for.
    QTest::newRow("the news page redirected elsewhere") << "newsaway"
                                                        << "" << stall << big << noConnection;
    QTest::newRow("no news page") << "newsmissing"
                                  << "" << stall << big << noConnection;
    QTest::newRow("the news page stalls") << "newsstall"
                                          << "" << 300 << big << noConnection;
    QTest::newRow("connection refused") << "refused"
                                        << "" << stall << big << noConnection;
    QTest::newRow("an unknown host") << "unknown"
                                     << "" << stall << big << noConnection;
    QTest::newRow("a server setting naming a folder") << "file"
                                                      << "" << stall << big << noConnection;
    // The same folder setting fails differently through a proxy: Failed instead of NoConnection.
    QTest::newRow("a server setting naming a folder, through a proxy") << "file"
                                                                       << "proxy" << stall << big << failed;
}

void TDownloadFormTest::outcomes() {
    QFETCH(QString, server);
    QFETCH(QString, proxy);
    QFETCH(int, stallMs);
    QFETCH(qint64, maxBytes);
    QFETCH(DownloadState, state);
    // Skips the https row when initTestCase made no https server.
    if (server == u"https" && !m_https) {
        QSKIP("no openssl to make a certificate with");
    }
    ScratchFolder home("kanavo-download-form");
    const std::filesystem::path tv = home / "TV";
    // An older week already in the folder must stay untouched whatever the outcome.
    writeBytes(tv / "12011207.knv", weeklyFile(kThisWeek.firstDay - 7));
    const FolderContents before = contentsOf(tv);
    // The logs build up over the whole run, so only requests after these counts belong to this
    // row.
    const qsizetype requestsBefore = m_server->requests().size();
    const qsizetype proxiedBefore = m_proxy->requests().size();

    DownloadRequest request = requestFor(tv, server, proxy);
    request.stallLimit = std::chrono::milliseconds(stallMs);
    request.maxFileBytes = maxBytes;
    auto form = startedForm(std::move(request));
    // Waits for the session to end on its own, up to kOutcomeWait.
    QTRY_VERIFY_WITH_TIMEOUT(form->session().over(), kOutcomeWait);
    QCOMPARE(form->session().state(), state);
    checkMirror(*form);

    // A row ending in NoConnection must leave no .knv request in the server log.
    if (state == DownloadState::NoConnection) {
        // Without a connection the file is never asked for.
        QCOMPARE(m_server->requests().mid(requestsBefore).filter(QStringLiteral(".knv")), QStringList());
    }
    // Proxied rows other than the unknown host and the folder setting send exactly one .knv
    // request through the proxy.
    if (proxy == u"proxy" && server != u"unknown" && server != u"file") {
        QCOMPARE(m_proxy->requests().mid(proxiedBefore).filter(QStringLiteral(".knv")).size(), 1);
    }

    auto* bar = form->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    FolderContents expected = before;
    // On success the folder gains exactly the served bytes under the week's name, finalFile names
    // that file, and the bar is full.
    if (state == DownloadState::Done) {
        expected[kThisWeekFile] = m_thisWeek;
        QCOMPARE(form->finalFile(), std::optional(tv / kThisWeekFile));
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        if (server == u"ok" && proxy.isEmpty()) {
            saveShot(*form, "after-success");
        }
    } else {
        QCOMPARE(form->finalFile(), std::nullopt);
        // The bar must stay at 0 for every state but Failed, and also for the 404 and
        // file-redirect rows; other Failed rows may show partial progress.
        if (state != DownloadState::Failed || server == u"missing" || server == u"tofile") {
            QCOMPARE(bar->value(), 0); // no error page is shown as progress
        }
        if (server == u"missing") {
            saveShot(*form, "failed");
        }
    }
    // Besides the expected week, no other file, such as a partial transfer file, remains.
    QCOMPARE(contentsOf(tv), expected);

    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button")), Qt::LeftButton);
    QCOMPARE(form->isVisible(), false);
    // The button closes the dialog, with Accepted only after Done.
    QCOMPARE(form->result(), state == DownloadState::Done ? QDialog::Accepted : QDialog::Rejected);
    form.reset();
    // Destroying the dialog leaves the folder as it was.
    QCOMPARE(contentsOf(tv), expected);
}

void TDownloadFormTest::endingMidTransfer_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Отмена") << "button";
    QTest::newRow("the title-bar button") << "close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the dialog deleted") << "delete";
}

void TDownloadFormTest::endingMidTransfer() {
    QFETCH(QString, how);
    ScratchFolder home("kanavo-download-cancel");
    const std::filesystem::path tv = home / "TV";
    writeBytes(tv / "12011207.knv", weeklyFile(kThisWeek.firstDay - 7));
    const FolderContents before = contentsOf(tv);

    // The test expects the stall token's transfer to stop at half of the week and stay in
    // Downloading.
    auto form = startedForm(requestFor(tv, QStringLiteral("stall")));
    auto* bar = form->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    const auto half = static_cast<int>(m_thisWeek.size() / 2);
    // The bar waits for exactly half the week's bytes.
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), half, kOutcomeWait);
    // The bar's maximum is the full week size.
    QCOMPARE(bar->maximum(), static_cast<int>(m_thisWeek.size()));
    QCOMPARE(form->session().state(), DownloadState::Downloading);
    checkMirror(*form);
    if (how == u"button") {
        saveShot(*form, "in-progress");
    }
    // Half a week is on the disk, under a name that no scan of the folder (the next
    // start's included, should the program die now) takes for a week.
    const auto transferred = [&] {
        // Keeps only files that were not in the folder before; the one new file must have a
        // transfer-file name and holds the bytes received so far.
        FolderContents others = contentsOf(tv);
        std::erase_if(others, [&](const auto& entry) { return before.count(entry.first) == 1; });
        return others.size() == 1 && isTransferFileName(others.begin()->first) ? others.begin()->second.size()
                                                                               : std::size_t(0);
    };
    // Waits until half the week is on the disk under the transfer name.
    QTRY_COMPARE_WITH_TIMEOUT(transferred(), m_thisWeek.size() / 2, kOutcomeWait);
    // A folder scan still finds only the old week, not the partial file.
    QCOMPARE(listWeekFiles(tv).size(), 1u);

    // Ends the transfer in one of the four ways the data table names.
    if (how == u"button") {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button")), Qt::LeftButton);
    } else if (how == u"close") {
        form->close();
    } else if (how == u"escape") {
        QTest::keyClick(form.get(), Qt::Key_Escape);
    } else {
        form.reset();
    }
    // After a reset there is no dialog left to check; the other three ways leave a hidden,
    // rejected dialog whose session is Cancelled.
    if (form) {
        QCOMPARE(form->isVisible(), false);
        QCOMPARE(form->result(), QDialog::Rejected);
        QCOMPARE(form->session().state(), DownloadState::Cancelled);
        QCOMPARE(form->finalFile(), std::nullopt);
    }
    // Every way of ending removes the partial file, leaving the folder exactly as before.
    QCOMPARE(contentsOf(tv), before);
    // Nothing arrives afterwards.
    QTest::qWait(200);
    // Still unchanged after the wait, so no late data is written.
    QCOMPARE(contentsOf(tv), before);
}

void TDownloadFormTest::anExistingWeekIsKept() {
    ScratchFolder home("kanavo-download-existing");
    const std::filesystem::path tv = home / "TV";
    // A file with the week's own name already holds other text.
    writeText(tv / kThisWeekFile, "the week the user already has");
    auto form = startedForm(requestFor(tv, QStringLiteral("ok")));
    QTRY_VERIFY_WITH_TIMEOUT(form->session().over(), kOutcomeWait);
    QCOMPARE(form->session().state(), DownloadState::Done);
    // The new week is stored beside it under a name with an underscore added, and the old file
    // keeps its text.
    QCOMPARE(form->finalFile(), std::optional(tv / "12081214_.knv"));
    QCOMPARE(contentsOf(tv), (FolderContents{{kThisWeekFile, "the week the user already has"},
                                             {"12081214_.knv", m_thisWeek}}));
    // The button is the default: Return presses it.
    QTest::keyClick(form.get(), Qt::Key_Return);
    // Return accepts the dialog because the button is its default.
    QCOMPARE(form->result(), QDialog::Accepted);
}

void TDownloadFormTest::theNewsPageIsShownAndReachesNothingElse() {
    ScratchFolder home("kanavo-download-news");
    const qsizetype requestsBefore = m_server->requests().size();
    // The week folder is not created beforehand.
    auto form = startedForm(requestFor(home / "TV", QStringLiteral("ok")));
    QTRY_VERIFY_WITH_TIMEOUT(form->session().over(), kOutcomeWait);
    const QString page = form->findChild<QTextBrowser*>(QStringLiteral("WebBrowser"))->toPlainText();
    QVERIFY2(page.contains(QStringLiteral("Новости Канаво")), qPrintable(page));
    // The script's output must not appear, so the page is shown without running its script.
    QVERIFY(!page.contains(QStringLiteral("script ran")));
    const QStringList requests = m_server->requests().mid(requestsBefore);
    // Exactly the news page and then the week file are requested; the page's image and link are
    // never fetched.
    QCOMPARE(requests, (QStringList{QStringLiteral("/ok/kanavo/receive/news.htm"),
                                    QStringLiteral("/ok/kanavo/receive/12081214.knv")}));

    // Showing the dialog again starts nothing again.
    form->hide();
    form->show();
    QTest::qWait(200);
    // Hiding and showing the dialog again sends no new requests and leaves the session Done.
    QCOMPARE(m_server->requests().mid(requestsBefore), requests);
    QCOMPARE(form->session().state(), DownloadState::Done);
}

void TDownloadFormTest::theCommandStoresTheMissingWeekAndItOpens_data() {
    QTest::addColumn<bool>("thisWeekPresent");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    // With no file covering today, the command downloads this week.
    QTest::newRow("no week holds today") << false << "ok"
                                         << "12081214.knv"
                                         << "08.12.2025 - 14.12.2025";
    // With this week already present, the command downloads the next week.
    QTest::newRow("this week present") << true << "ok"
                                       << "12151221.knv"
                                       << "15.12.2025 - 21.12.2025";
    // An empty file means the command must return nothing and store nothing.
    QTest::newRow("the server lacks the week") << false << "missing"
                                               << ""
                                               << "";
}

void TDownloadFormTest::theCommandStoresTheMissingWeekAndItOpens() {
    QFETCH(bool, thisWeekPresent);
    QFETCH(QString, server);
    QFETCH(QString, file);
    QFETCH(QString, caption);
    ScratchFolder home("kanavo-download-command");
    const std::filesystem::path tv = home / "TV";
    if (thisWeekPresent) {
        // A file for kThisWeek under a name other than the served one.
        writeBytes(tv / "present.knv", weeklyFile(kThisWeek.firstDay));
    }
    FixedClock clock;
    clock.value = kWednesday;
    Settings settings;
    WeekServices services;
    // The library reads the same fixed clock as the command.
    services.now = [&] { return clock.now(); };
    // Appending an empty path element adds a trailing separator to the home path.
    WeekLibrary weeks(home.path() / "", settings, services);
    // The scan fills the menu, whose week ranges the command's callback reports.
    weeks.FindKNVFile();
    const std::size_t weeksBefore = weeks.menu().size();

    // The callback tells the command which week ranges the library already holds, which decides
    // which week it downloads.
    DownloadCommand command(tv, clock, [&] {
        std::vector<WeekRange> ranges;
        for (const WeekItem& item : weeks.menu().items()) {
            ranges.push_back(item.range);
        }
        return ranges;
    });
    // Replaces the modal run: it shows the dialog, waits for the session to end, presses the
    // button and returns the result, or returns -1 on timeout.
    command.runDialog = [](TDownloadForm& form) {
        form.show();
        if (!QTest::qWaitFor([&] { return form.session().over(); }, kOutcomeWait)) {
            return -1;
        }
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button")), Qt::LeftButton);
        return form.result();
    };
    QSignalSpy stored(&command, &DownloadCommand::weekStored);
    const std::optional<WeekItem> item =
        command.MenuFileDownClick({toCp(serverAddress(server)), ProxySettings{}});
    if (file.isEmpty()) {
        // When the server lacks the week, no item is returned and weekStored is never emitted.
        QCOMPARE(item.has_value(), false);
        QCOMPARE(stored.size(), 0);
        return;
    }
    QVERIFY(item.has_value());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(QString::fromStdString(item->caption), caption);
    // The stored file lands in the week folder under the expected name and exists.
    QCOMPARE(item->path, tv / file.toStdString());
    QVERIFY(std::filesystem::exists(item->path));

    weeks.addWeek(*item);
    // Adding the item appends one menu entry and selects it.
    QCOMPARE(weeks.menu().size(), weeksBefore + 1);
    QCOMPARE(weeks.menu().checkedIndex(), std::optional<std::size_t>(weeksBefore));
    // The library opens the stored week, starting on the item's first day.
    QCOMPARE(weeks.week().WeekStart, item->range.firstDay);
    // The week of today opens on the "now" view.
    QCOMPARE(weeks.week().firstDay, thisWeekPresent ? kOpenOnMonday : kOpenOnNow);
}

// QTEST_MAIN builds the application object and runs every private slot in declaration order.
QTEST_MAIN(TDownloadFormTest)
#include "TDownloadFormTest.moc"
