#pragma once
// PanelReklama: the week's animated banner, centred in its panel. A left click on it opens
// its address, when that is a web page.

#include "appearance/SkinMetrics.h"
#include "tarnpanel.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <string>

class QBuffer;
class QLabel;
class QMovie;

namespace kanavo {

class ScrollDriver;
struct Banner;
struct WindowSkin;

class BannerPanel : public TTarnScinPanel {
    Q_OBJECT
    Q_DISABLE_COPY(BannerPanel)

public:
    explicit BannerPanel(ScrollDriver& driver, QWidget* parent = nullptr);
    ~BannerPanel() override;

    // Whether the window's picture decoder reads the banner; a week whose banner it cannot
    // show is refused like a corrupt one.
    static bool canShow(const Banner& banner);

    // Plays the banner, the panel sized to it; no banner hides the panel.
    void showBanner(const std::optional<Banner>& banner);
    void applySkin(const WindowSkin& skin);

signals:
    void addressClicked(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The banner's own clicks and mouse moves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PanelReklamaResize();

    ScrollDriver& m_driver;
    QLabel* m_banner;
    QMovie* m_movie = nullptr;
    std::unique_ptr<QBuffer> m_data;
    std::string m_address; // Windows-1251
    SkinMetrics m_border{3, 3};
};

} // namespace kanavo
