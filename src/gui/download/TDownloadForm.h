#pragma once
// TDownloadForm, "Скачивание ТВ программы": fetches one weekly file into the "TV" folder.
// The news page is loaded first and doubles as the connection test; only then is the file
// asked for. The file is written under a hidden name and takes its weekly name only once
// it has arrived whole and opens as the week; every other ending leaves the folder as it
// was. The course and its texts are DownloadSession's; the dialog mirrors it.

#include "DownloadRequest.h"
#include "HttpGet.h"
#include "download/DownloadSession.h"
#include "download/TransferFile.h"

#include <QBuffer>
#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>

class QFile;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;

namespace kanavo {

class NewsView;

class TDownloadForm : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TDownloadForm)

public:
    explicit TDownloadForm(DownloadRequest request, QWidget* parent = nullptr);
    ~TDownloadForm() override;

    const DownloadSession& session() const { return m_session; }
    // The stored file once the download has succeeded: the weekly name, or the name the
    // "_" rule gave it.
    const std::optional<std::filesystem::path>& finalFile() const { return m_finalFile; }
    QString receiveAddress() const;

    // The title-bar button and Escape end the dialog as the button does: before success
    // the transfer is aborted and its file removed.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void FormShow();
    void WebBrowserDocumentComplete(HttpGet::Outcome outcome, const QUrl& address);
    void requestFile();
    void HTTPPacketRecvd(qint64 received, qint64 expected);
    void transferFinished(HttpGet::Outcome outcome);
    void ButtonClick();
    void stopTransfer();
    void mirror();

    DownloadRequest m_request;
    DownloadSession m_session;
    bool m_started = false;
    QNetworkAccessManager* m_network = nullptr;
    HttpGet* m_newsGet = nullptr;
    HttpGet* m_fileGet = nullptr;
    QBuffer m_page;
    std::unique_ptr<TransferFile> m_body;
    std::unique_ptr<QFile> m_bodyFile;
    std::optional<std::filesystem::path> m_finalFile;

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_imageStop = nullptr;
    QLabel* m_labelStop = nullptr;
    QPushButton* m_button = nullptr;
    NewsView* m_webBrowser = nullptr;
};

} // namespace kanavo
