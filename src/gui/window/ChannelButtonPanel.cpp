/*
 * Builds a flat tool button whose menu drops down at once. fillChannelMenu fills that menu, and a
 * chosen tag is passed on as channelChosen. The button shows the current channel's caption, logo
 * and remembered name. applySkin restyles the button from the skin's colours and refits the panel,
 * whose width follows the button plus the border.
 */
#include "ChannelButtonPanel.h"

#include "ChannelMenu.h"

#include "GuiText.h"
#include "WindowSkin.h"
#include "views/ViewState.h"

#include <QMenu>
#include <QToolButton>

namespace kanavo {

ChannelButtonPanel::ChannelButtonPanel(QWidget* parent)
    : TTarnScinPanel(parent), m_button(new QToolButton(this)), m_menu(new QMenu(m_button)) {
    setObjectName(QStringLiteral("PanelCanal"));
    m_button->setObjectName(QStringLiteral("ButtonCanal"));
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setAutoRaise(true);
    m_menu->setObjectName(QStringLiteral("MenuCanal"));
    m_button->setMenu(m_menu);
}

ChannelButtonPanel::~ChannelButtonPanel() = default;

void ChannelButtonPanel::setChannels(const std::vector<WeekChannel>& channels, const WindowSkin& skin) {
    // Each menu entry reports its tag through channelChosen.
    fillChannelMenu(*m_menu, channels, skin.imageListSmallCanal,
                    [this](int tag) { emit channelChosen(tag); });
}

void ChannelButtonPanel::showChannel(const ChannelButton& channel, const WindowSkin& skin) {
    m_button->setText(fromCp(channel.caption));
    // When the button's icon size is taller than the small list's images, the larger colour list
    // is used; otherwise the small one is.
    const ImageList& icons = m_button->iconSize().height() > skin.imageListSmallCanal.height()
                                 ? skin.imageListFastCanalColor
                                 : skin.imageListSmallCanal;
    // A negative image index clears the icon.
    m_button->setIcon(channel.image >= 0 ? QIcon(icons.pixmap(channel.image)) : QIcon());
    m_button->setToolTip(fromCp(channel.rememberedName));
}

void ChannelButtonPanel::applySkin(const WindowSkin& skin, int iconSize) {
    skin.frame(*this);
    m_border = skin.border;
    m_button->setIconSize(QSize(iconSize, iconSize));
    m_button->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid transparent; "
                       "padding: 2px 8px; }"
                       "QToolButton:hover { background: %2; border-color: %3; }"
                       "QToolButton::menu-indicator { subcontrol-position: right center; }")
            .arg(skin.colour(skin.values.PanelColor).name(), skin.colour(skin.values.backcolor).name(),
                 skin.colour(skin.values.MenuSelBorder).name()));
    // The width is fixed at 220 and the current height is kept; layoutPanelCanal then sets the
    // height.
    m_button->resize(220, m_button->height());
    layoutPanelCanal();
}

void ChannelButtonPanel::resizeEvent(QResizeEvent* event) {
    TTarnScinPanel::resizeEvent(event);
    layoutPanelCanal();
}

void ChannelButtonPanel::layoutPanelCanal() {
    // The button's height is the panel's height less two border heights and 2 pixels, clamped at
    // 0. The panel's width follows the button: with a 220-pixel button and bw 3, the panel is 228
    // wide.
    const int height = this->height() - 2 * m_border.bh - 2;
    m_button->setGeometry(m_border.bw + 1, m_border.bh + 1, m_button->width(), std::max(height, 0));
    setFixedWidth(m_button->width() + 2 * m_border.bw + 2);
}

} // namespace kanavo
