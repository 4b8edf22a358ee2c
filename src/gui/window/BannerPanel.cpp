/*
 * Plays a banner's GIF bytes as a QMovie in a centred label. A left click on it becomes
 * addressClicked, but only for an http or https address. showBanner tears down the previous movie
 * and its buffer before building new ones, and sizes the panel to the first frame. canShow decodes
 * a copy of the bytes once to see whether Qt's reader accepts them.
 */
#include "BannerPanel.h"

#include "GuiText.h"
#include "ScrollDriver.h"
#include "WindowSkin.h"
#include "schedule/WeeklyFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>

namespace kanavo {
namespace {

// The address a banner click opens: a web page only. The address comes inside a
// downloaded file, so anything else (a local file, a program's own scheme) is not opened.
std::optional<QUrl> bannerUrl(const QString& address) {
    // fromUserInput gives a bare host name a scheme, so "example.org" becomes an http address and
    // passes the check below.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        return std::nullopt;
    }
    return url;
}

} // namespace

BannerPanel::BannerPanel(ScrollDriver& driver, QWidget* parent)
    : TTarnScinPanel(parent), m_driver(driver), m_banner(new QLabel(this)) {
    setObjectName(QStringLiteral("PanelReklama"));
    m_banner->setCursor(Qt::PointingHandCursor);
    m_banner->installEventFilter(this);
}

BannerPanel::~BannerPanel() = default;

bool BannerPanel::canShow(const Banner& banner) {
    QByteArray bytes(reinterpret_cast<const char*>(banner.gif.data()),
                     static_cast<qsizetype>(banner.gif.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && !reader.read().isNull();
}

void BannerPanel::showBanner(const std::optional<Banner>& banner) {
    if (m_movie) {
        // The movie is deleted before m_data is reset, because it reads its frames from that
        // buffer.
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
    m_banner->clear();
    m_data.reset();
    m_address.clear();
    if (!banner) {
        hide();
        return;
    }
    m_address = banner->address;
    m_data = std::make_unique<QBuffer>();
    m_data->setData(reinterpret_cast<const char*>(banner->gif.data()),
                    static_cast<qsizetype>(banner->gif.size()));
    m_data->open(QIODevice::ReadOnly);
    // m_data must outlive the movie: the movie reads the bytes from it for as long as it plays.
    m_movie = new QMovie(m_data.get(), QByteArray(), m_banner);
    m_banner->setMovie(m_movie);
    m_movie->start();
    const QSize size = m_movie->currentPixmap().size();
    m_banner->resize(size);
    m_banner->setToolTip(fromCp(m_address));
    // Four border heights plus the frame height: with bh 3 and a 60-pixel banner, the panel is 72
    // pixels tall.
    setFixedHeight(4 * m_border.bh + size.height());
    show();
    PanelReklamaResize();
}

void BannerPanel::applySkin(const WindowSkin& skin) {
    skin.frame(*this);
    m_border = skin.border;
    PanelReklamaResize();
}

void BannerPanel::resizeEvent(QResizeEvent* event) {
    TTarnScinPanel::resizeEvent(event);
    PanelReklamaResize();
}

void BannerPanel::PanelReklamaResize() {
    const QSize size = m_banner->sizeHint();
    // With a 500-pixel panel and a 468-pixel banner, the banner's x is 16.
    m_banner->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                          size.height());
}

bool BannerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_banner) {
        if (event->type() == QEvent::MouseMove) {
            // Moving the mouse over the banner stops the shared scrolling.
            m_driver.stop();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_address.empty()) {
            if (const std::optional<QUrl> url = bannerUrl(fromCp(m_address))) {
                emit addressClicked(*url);
            }
            // The left release is consumed even when the address is refused, so it never reaches
            // the base filter.
            return true;
        }
    }
    return TTarnScinPanel::eventFilter(watched, event);
}

} // namespace kanavo
