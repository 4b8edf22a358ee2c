/*
 * Turns fetched page bytes into text and shows them in a QTextBrowser that opens no links and
 * loads no resources. decodePage picks the character set in this order: the Content-Type charset,
 * then Qt's HTML detection on the body, then a charset= found in the first 1024 bytes.
 * Windows-1251 aliases, and names Qt has no decoder for, go to fromCp.
 */
#include "NewsView.h"

#include "GuiText.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace kanavo {
namespace {

QByteArray charsetOf(const QByteArray& contentType) {
    // Captures the token after "charset=", past an optional opening quote: "text/html;
    // charset=\"UTF-8\"" gives UTF-8. The expression is static, so it is compiled once.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9._:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(contentType));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// The comparison ignores case, so "CP1251" matches too.
bool namesWindows1251(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    return lower == "windows-1251" || lower == "cp1251" || lower == "x-cp1251";
}

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
    QByteArray name = charsetOf(contentType);
    if (name.isEmpty()) {
        // The page's own meta tag, or UTF-8 when it has none.
        QStringDecoder fromPage = QStringDecoder::decoderForHtml(body);
        // An invalid decoder here means the page names an encoding Qt does not support. The name
        // is then read from the page head, so it can still be checked against the Windows-1251
        // aliases.
        if (fromPage.isValid()) {
            return fromPage.decode(body);
        }
        name = charsetOf(body.left(1024));
    }
    if (!namesWindows1251(name)) {
        // A name that is still empty, or unknown to Qt, gives an invalid decoder and so falls
        // through to fromCp.
        QStringDecoder decoder(name.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    return fromCp(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
}

} // namespace

NewsView::NewsView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
}

void NewsView::showPage(const QByteArray& body, const QByteArray& contentType) {
    setHtml(decodePage(body, contentType));
}

// Both arguments are ignored: every resource request, whatever its type or address, gets an empty
// QVariant.
QVariant NewsView::loadResource(int, const QUrl&) {
    return {};
}

} // namespace kanavo
