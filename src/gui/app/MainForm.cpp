#include "MainForm.h"

#include "BannerPanel.h"
#include "DownloadCommand.h"
#include "GuiText.h"
#include "ListingPanel.h"
#include "MainFormImpl.h"
#include "MainPanel.h"
#include "SystemClock.h"
#include "base/Version.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QTimer>

namespace kanavo {

TMainForm::Impl::Impl(TMainForm& owner, AppContext ctx)
    : form(owner), context(std::move(ctx)), clock(context.clock ? *context.clock : SystemClock::instance()) {}

TMainForm::Impl::~Impl() = default;

TMainForm::TMainForm(AppContext context, QWidget* parent)
    : QMainWindow(parent), m(new Impl(*this, std::move(context))) {
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    if (!m->context.openUrl) {
        m->context.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    }
    WeekServices services;
    services.messages = m->context.messages;
    services.now = [this] { return m->clock.now(); };
    services.bannerLoads = BannerPanel::canShow;
    m->weeks = std::make_unique<WeekLibrary>(m->context.programDir, m->settings, services);
    m->composer = std::make_unique<ListingComposer>(
        m->settings, m->clock, [this](std::string_view text, RowImages images) {
            return m->main->listing()->col1TextWidth(text, images);
        });
    m->selection = std::make_unique<ViewSelection>(
        *m->composer, [this](const Listing& listing) { m->showListing(listing); });
    m->buildWindow();

    // The creation steps, in their order.
    m->LoadProc();
    m->applySkin(m->settings.SkinName == builtInSkinCaption(1) ? 1 : 0);
    m->settings.SkinName = builtInSkinCaption(m->skin.tag);
    m->FindKNVFile();
    m->mirrorTypes();
}

TMainForm::~TMainForm() {
    // The units point into the inside (the skin's images, the scroll driver) and report to
    // it, also while they are torn down (a widget deleted under the mouse sends leave and
    // enter events): they go first, while it is whole.
    m->timer->stop();
    delete takeCentralWidget();
    delete menuWidget();
}

void TMainForm::bringToFront() {
    // Back to the state it had before it was minimised: a maximised window stays maximised.
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    m->unparkIfParked();
    show();
    raise();
    activateWindow();
}

bool TMainForm::paintFirstListing() {
    // A window too large to paint gives no picture.
    return !grab().isNull() && m->selection->listing().mode != ViewMode::None;
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Restored from the taskbar after a minimised start: off screen it could not be reached.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && m->parked) {
        QMetaObject::invokeMethod(
            this, [this] { m->unparkIfParked(); }, Qt::QueuedConnection);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The settings are saved on every request, also one the question then cancels.
    m->SaveProc();
    if (m->settings.ConfirmQuit && !m->context.messages->askYesNo(cp1251::fromUtf8Lossy(
                                       "Вы действительно хотите выйти из программы?"))) {
        event->ignore();
        return;
    }
    m->timer->stop();
    event->accept();
}

} // namespace kanavo
