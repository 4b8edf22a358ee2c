#pragma once
// The server's news page, shown as read-only rich text in place of a web browser. The page
// is shown from the bytes the dialog fetched and reaches nothing else: no script runs, a
// click on a link goes nowhere, and no picture, style sheet or other resource is loaded,
// neither from the disk nor from the network.

#include <QTextBrowser>

namespace kanavo {

class NewsView : public QTextBrowser {
    Q_OBJECT
    Q_DISABLE_COPY(NewsView)

public:
    explicit NewsView(QWidget* parent = nullptr);

    // Shows a fetched page, read in the character set its Content-Type header or the page
    // itself names (Windows-1251 when it names one Qt does not know, UTF-8 when it names
    // none).
    void showPage(const QByteArray& body, const QByteArray& contentType);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace kanavo
