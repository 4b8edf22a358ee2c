/*
 * A frameless, always-on-top splash window of fixed size that paints a picture with the program's
 * version in its top-right corner. The picture is the built-in splash bitmap unless the caller
 * passes one. showCentred centres the window on its own screen, or else on the primary one, then
 * shows and repaints it. It then runs the pending non-input events, so the picture is already on
 * screen when the caller's long load begins.
 */
#include "Splash.h"

#include "BuiltInArtwork.h"

#include "base/Version.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace kanavo {
namespace {

const QColor kTextColour(34, 44, 110);
const QColor kBackground(244, 246, 252);

} // namespace

TSplashForm::TSplashForm(QWidget* parent) : TSplashForm(artwork::builtInBitmap(artwork::kSplash), parent) {}

TSplashForm::TSplashForm(QPixmap picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(std::move(picture)) {
    setWindowTitle(QStringLiteral("Загрузка..."));
    setFixedSize(kWidth, kHeight);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void TSplashForm::showCentred() {
    // When Qt reports no screen at all, the window is shown wherever it already is.
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (target) {
        move(target->geometry().center() - rect().center());
    }
    show();
    repaint();
    // Let the window system map the window and take the first picture before the long
    // load starts.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSplashForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A null pixmap, for example a built-in bitmap that could not be loaded, leaves a plain
    // background fill under the version text.
    if (m_picture.isNull()) {
        painter.fillRect(rect(), kBackground);
    } else {
        painter.drawPixmap(rect(), m_picture);
    }
    painter.setPen(kTextColour);
    // The box runs from kTextTop to the bottom edge and stops kTextRightMargin short of the right
    // edge, so the right-aligned text keeps that gap from the border.
    const QRect textBox(0, kTextTop, width() - kTextRightMargin, height() - kTextTop);
    painter.drawText(textBox, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Версия ") + QString::fromUtf8(kProgramVersion));
}

} // namespace kanavo
