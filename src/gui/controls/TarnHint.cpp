#include "TarnHint.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kanavo {

namespace {
// Room left and right of the text inside the popup.
constexpr int kMargin = 4;

// X servers honour the request to let the mouse through for a tool window that bypasses
// the window manager, with or without a window manager, but not for a tooltip window,
// which takes the pointer and so makes the list below see the mouse leave. Elsewhere
// (Wayland) only a tooltip is placed where it is asked to be.
Qt::WindowFlags hintFlags() {
    const Qt::WindowFlags common =
        Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return common | Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
    }
    return common | Qt::ToolTip;
}

} // namespace

TarnHint::TarnHint(QWidget* owner) : QWidget(owner, hintFlags()), m_owner(owner) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Moves without a button are to be handed on too.
    setMouseTracking(true);
}

void TarnHint::showText(const QString& text, const QColor& color, const QRect& area) {
    m_text = text;
    m_color = color;
    setGeometry(area);
    show();
    update();
}

bool TarnHint::event(QEvent* event) {
    // The owner may close (and so delete later) this popup while it handles what is
    // handed on; nothing of this object is used after that.
    const auto pointerOnOwner = [this](QPointF global) {
        return m_owner->visibleRegion().contains(m_owner->mapFromGlobal(global).toPoint());
    };
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseMove && !pointerOnOwner(mouse->globalPosition())) {
            // Off the list, over the part of the hint that hangs past it.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_owner, &leave);
            return true;
        }
        QMouseEvent handed(event->type(), m_owner->mapFromGlobal(mouse->globalPosition()),
                           mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(m_owner, &handed);
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent handed(m_owner->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                           wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted());
        QCoreApplication::sendEvent(m_owner, &handed);
        return true;
    }
    case QEvent::ContextMenu: {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        QContextMenuEvent handed(menu->reason(), m_owner->mapFromGlobal(menu->globalPos()), menu->globalPos(),
                                 menu->modifiers());
        QCoreApplication::sendEvent(m_owner, &handed);
        return true;
    }
    case QEvent::Leave:
        // Back onto the list itself, the list has the mouse again; anywhere else it has left.
        if (!pointerOnOwner(QCursor::pos())) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_owner, &leave);
        }
        return true;
    default:
        return QWidget::event(event);
    }
}

void TarnHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setFont(font());
    painter.drawText(rect().adjusted(kMargin, 0, -kMargin, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
}

} // namespace kanavo
