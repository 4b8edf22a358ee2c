/*
 * Runs the fast-channel strip: channel buttons sit in a toolbar widget that slides inside a
 * clipping window widget. In one-row mode the toolbar moves sideways: the ScrollDriver calls
 * scrollBy and clamp while an arrow is hovered, PanelFastSelResize picks the arrows to show from
 * the toolbar's offset, and revealShownChannel shifts the toolbar to bring the shown channel into
 * view. Otherwise the toolbar is as wide as the window and the buttons that do not fit become
 * items in the chevron's menu. Resizing, showing, a new skin and new channels each lead into
 * layoutFastCanal.
 */
#include "FastChannelStrip.h"

#include "GuiText.h"
#include "TarnGlyphButton.h"
#include "WindowSkin.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace kanavo {

FastChannelStrip::FastChannelStrip(ScrollDriver& driver, QWidget* parent)
    : TTarnScinPanel(parent), m_driver(driver), m_left(new TTarnGlyphButton(this)),
      m_right(new TTarnGlyphButton(this)), m_window(new QWidget(this)), m_toolbar(new QWidget(m_window)),
      m_more(new QToolButton(m_window)) {
    setObjectName(QStringLiteral("PanelFastCanal"));
    m_window->setObjectName(QStringLiteral("PanelFastSel"));
    m_toolbar->setObjectName(QStringLiteral("ToolbarFastCanal"));
    m_left->setObjectName(QStringLiteral("ButtonFastLeft"));
    m_right->setObjectName(QStringLiteral("ButtonFastRight"));
    m_toolbar->setMouseTracking(true);
    m_toolbar->installEventFilter(this);
    m_more->setText(QStringLiteral("»"));
    m_more->setToolTip(QStringLiteral("Ещё каналы"));
    m_more->setAutoRaise(true);
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setMenu(new QMenu(m_more));
    m_more->setFixedWidth(18);
    m_more->setObjectName(QStringLiteral("FastCanalMore"));
    m_more->hide();
    // Each arrow is attached with the direction it scrolls and the opposite arrow beside it.
    m_driver.attachButton(*m_right, ScrollDirection::FastRight, *m_left);
    m_driver.attachButton(*m_left, ScrollDirection::FastLeft, *m_right);
    // Both arrows start hidden; PanelFastSelResize shows them only when the row is wider than its
    // window.
    m_left->hide();
    m_right->hide();
}

FastChannelStrip::~FastChannelStrip() = default;

QMenu* FastChannelStrip::moreMenu() const {
    return m_more->menu();
}

void FastChannelStrip::setChannels(const std::vector<WeekChannel>& channels, const WindowSkin& skin,
                                   bool colourLogos) {
    // Deleting an old button also removes it from the toolbar; its chevron menu item loses its
    // connection and is rebuilt by the next layout.
    for (QToolButton* button : m_buttons) {
        delete button;
    }
    m_buttons.clear();
    const ImageList& gray = skin.imageListFastCanal;
    const ImageList& colour = skin.imageListFastCanalColor;
    // Buttons are square, the gray list's icon height plus 6; e.g. 24-pixel icons give 30-pixel
    // buttons.
    const int iconSize = gray.height();
    int x = 0;
    for (const WeekChannel& channel : channels) {
        const int tag = channel.tag;
        auto* button = new QToolButton(m_toolbar);
        button->setObjectName(QStringLiteral("FastCanal%1").arg(tag));
        QIcon icon;
        icon.addPixmap(gray.pixmap(channel.logo), QIcon::Normal);
        icon.addPixmap(colour.pixmap(channel.logo), QIcon::Active);
        // With colourLogos the icon holds only the coloured pixmap; otherwise it is gray normally
        // and coloured in the Active mode.
        button->setIcon(colourLogos ? QIcon(colour.pixmap(channel.logo)) : icon);
        button->setIconSize(QSize(iconSize, iconSize));
        button->setAutoRaise(true);
        button->setToolTip(fromCp(channel.name));
        button->setFixedSize(iconSize + 6, iconSize + 6);
        x += button->width();
        connect(button, &QToolButton::clicked, this, [this, tag] { emit channelClicked(tag); });
        m_buttons.push_back(button);
    }
    // Never narrower than 1 pixel, even with no channels.
    m_toolbar->resize(std::max(x, 1), iconSize + 6);
    // The chevron belongs to the window, not the toolbar; raising it keeps it drawn above the
    // toolbar.
    m_more->raise();
    layoutFastCanal();
}

void FastChannelStrip::applySkin(const WindowSkin& skin) {
    skin.frame(*this);
    m_border = skin.border;
    m_oneRow = skin.values.PanelCanalType;
    for (TTarnGlyphButton* button : {m_left, m_right}) {
        const QPixmap picture =
            skin.bitmap(button == m_left ? SkinBitmap::ButMoveLeft : SkinBitmap::ButMoveRight);
        button->setGlyph(picture);
        // Arrow bitmaps also hold three states side by side, so each arrow is a third of its
        // bitmap wide.
        button->setFixedSize(picture.width() / 3, picture.height());
    }
    const int iconHeight = skin.imageListFastCanal.height();
    // The button height (icon + 6), the border at top and bottom, and 2 more; e.g. icons 24, bh 3
    // give 38.
    setFixedHeight(2 * m_border.bh + iconHeight + 6 + 2);
    m_toolbar->resize(m_toolbar->width(), iconHeight + 6);
    if (!m_oneRow) {
        m_left->hide();
        m_right->hide();
    }
    layoutFastCanal();
}

void FastChannelStrip::layoutFastCanal() {
    const int bw = m_border.bw;
    const int bh = m_border.bh;
    if (!m_oneRow) {
        // The toolbar fills the strip; the channels that do not fit wait behind a chevron.
        m_left->hide();
        m_right->hide();
        // The window sits 1 pixel inside the border on each side and is never given a negative
        // width.
        m_window->setGeometry(bw + 1, bh + 1, std::max(width() - 2 * bw - 2, 0), m_toolbar->height());
        layoutFastButtonsWithChevron();
        return;
    }
    m_more->hide();
    int x = 0;
    for (QToolButton* button : m_buttons) {
        button->move(x, 0);
        button->show();
        x += button->width();
    }
    m_toolbar->resize(std::max(x, 1), m_toolbar->height());
    const int leftWidth = m_left->width();
    const int rightWidth = m_right->width();
    // The window lies between the arrows; e.g. strip 300, arrows 12 each, bw 3 gives a width of
    // 300 - (12 + 12 + 6) - 4 = 266.
    m_window->setGeometry(leftWidth + bh + 2, bh + 1,
                          std::max(width() - (leftWidth + rightWidth + 2 * bw) - 4, 0), m_toolbar->height());
    const int arrowTop = (height() - m_left->height()) / 2;
    m_left->move(bw + 2, arrowTop);
    m_right->move(width() - rightWidth - bw - 2, arrowTop);
    // Arrows are settled first; revealShownChannel may then move the toolbar and settles them
    // again.
    PanelFastSelResize();
    revealShownChannel();
}

void FastChannelStrip::showChannel(int index) {
    if (index != m_shownChannel) {
        m_shownChannel = index;
        revealShownChannel();
    }
}

void FastChannelStrip::revealShownChannel() {
    // Only in one-row mode and only for a position among the current buttons; an index beyond a
    // shorter channel list is ignored.
    if (!m_oneRow || m_shownChannel < 0 || m_shownChannel >= static_cast<int>(m_buttons.size())) {
        return;
    }
    const QToolButton* button = m_buttons[static_cast<std::size_t>(m_shownChannel)];
    const int room = m_window->width();
    int x = m_toolbar->x();
    // E.g. toolbar at -100, button at 40: the button sits at -60, so the toolbar moves to -40 and
    // the button meets the window's left edge; past the right edge it is aligned to that edge
    // instead.
    if (x + button->x() < 0) {
        x = -button->x();
    } else if (x + button->x() + button->width() > room) {
        x = room - button->x() - button->width();
    }
    m_toolbar->move(x, 0);
    PanelFastSelResize(); // the arrows of the sides that can scroll now
}

void FastChannelStrip::layoutFastButtonsWithChevron() {
    const int room = m_window->width();
    m_toolbar->setGeometry(0, 0, room, m_toolbar->height());
    int total = 0;
    for (QToolButton* button : m_buttons) {
        total += button->width();
    }
    // On overflow the chevron's width is kept free: room 200, chevron 18 leaves 182 for buttons.
    const bool overflow = total > room;
    const int limit = overflow ? room - m_more->width() : room;
    QMenu* more = m_more->menu();
    more->clear();
    int x = 0;
    for (QToolButton* button : m_buttons) {
        const bool fits = x + button->width() <= limit;
        button->setVisible(fits);
        if (fits) {
            button->move(x, 0);
            x += button->width();
        } else {
            QAction* item = more->addAction(button->icon(), button->toolTip());
            // Choosing the item clicks the hidden button, so channelClicked fires as for a visible
            // one; the button is the connection's context.
            connect(item, &QAction::triggered, button, &QToolButton::click);
        }
    }
    m_more->setVisible(overflow);
    m_more->setGeometry(room - m_more->width(), 0, m_more->width(), m_toolbar->height());
}

void FastChannelStrip::PanelFastSelResize() {
    if (!m_oneRow) {
        layoutFastButtonsWithChevron();
        return;
    }
    const int room = m_window->width();
    // The whole row fits: pin it at the left and hide both arrows.
    if (m_toolbar->width() <= room) {
        m_toolbar->move(0, 0);
        m_left->hide();
        m_right->hide();
        return;
    }
    m_right->hide();
    // A gap after the row's end, e.g. once the window has grown, is closed by aligning its right
    // edge with the window's; only otherwise is there more to scroll to on the right.
    if (m_toolbar->x() + m_toolbar->width() < room) {
        m_toolbar->move(room - m_toolbar->width(), 0);
    } else {
        m_right->show();
    }
    // The left arrow shows only while part of the row is hidden off the left.
    m_left->setVisible(m_toolbar->x() < 0);
}

bool FastChannelStrip::scrollBy(ScrollDirection direction, int step) {
    // FastRight moves the toolbar left, bringing later channels in; other directions belong to
    // other units and return false.
    if (direction == ScrollDirection::FastRight) {
        m_toolbar->move(m_toolbar->x() - step, 0);
    } else if (direction == ScrollDirection::FastLeft) {
        m_toolbar->move(m_toolbar->x() + step, 0);
    } else {
        return false;
    }
    return true;
}

void FastChannelStrip::clamp() {
    // Scrolled past the start: pin at 0, hide the left arrow and report the limit in that
    // direction.
    if (m_toolbar->x() > 0) {
        m_left->hide();
        m_toolbar->move(0, 0);
        m_driver.reachedLimit(ScrollDirection::FastLeft);
    }
    const int room = m_window->width();
    // E.g. room 200, width 500: the right limit is x = -300, so -310 is set back to -300. A row
    // narrower than the window is left where it is, yet the limit is still reported.
    if (room - m_toolbar->width() > m_toolbar->x()) {
        m_right->hide();
        if (room < m_toolbar->width()) {
            m_toolbar->move(room - m_toolbar->width(), 0);
        }
        m_driver.reachedLimit(ScrollDirection::FastRight);
    }
}

void FastChannelStrip::resizeEvent(QResizeEvent* event) {
    TTarnScinPanel::resizeEvent(event);
    layoutFastCanal();
}

void FastChannelStrip::showEvent(QShowEvent* event) {
    TTarnScinPanel::showEvent(event);
    layoutFastCanal();
}

bool FastChannelStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_toolbar && event->type() == QEvent::MouseMove) {
        // A move over the toolbar means the mouse is off the arrows, so hover scrolling ends; the
        // event still goes on to the base filter.
        m_driver.stop();
    }
    return TTarnScinPanel::eventFilter(watched, event);
}

} // namespace kanavo
