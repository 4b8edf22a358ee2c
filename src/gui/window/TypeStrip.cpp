/*
 * Builds a framed row with one tool button per programme type, each emitting typeClicked with its
 * index, then a stretch and an alarm group of two buttons. applySkin sets the frame, the margins
 * and the type icon size; setTypeImages fills the icons from the skin's type image list and gives
 * the alarm buttons the same icon size. Any mouse move over the strip ends hover scrolling.
 */
#include "TypeStrip.h"

#include "GuiText.h"
#include "ScrollDriver.h"
#include "WindowSkin.h"
#include "views/TypeNames.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kanavo {

TypeStrip::TypeStrip(ScrollDriver& driver, QWidget* parent) : TTarnScinPanel(parent), m_driver(driver) {
    setObjectName(QStringLiteral("PanelType"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    for (int t = 0; t < kProgrammeTypeCount; ++t) {
        auto* button = new QToolButton(this);
        // Object names count from 1: type 0 is TBItemType1.
        button->setObjectName(QStringLiteral("TBItemType%1").arg(t + 1));
        button->setAutoRaise(true);
        button->setToolTip(fromCp(typeButtonHint(t)));
        // The index is captured by value, so each button reports its own type.
        connect(button, &QToolButton::clicked, this, [this, t] { emit typeClicked(t); });
        m_types[static_cast<std::size_t>(t)] = button;
        row->addWidget(button);
    }
    // The stretch pushes the alarm group to the right end of the strip.
    row->addStretch(1);

    m_alarms = new QWidget(this);
    m_alarms->setObjectName(QStringLiteral("ToolbarAlarm"));
    auto* alarms = new QHBoxLayout(m_alarms);
    alarms->setContentsMargins(0, 0, 0, 0);
    alarms->setSpacing(0);
    m_alarmsToday = new QToolButton(m_alarms);
    m_alarmsToday->setObjectName(QStringLiteral("TBAlarmToday"));
    m_alarmsToday->setToolTip(QStringLiteral("Оповещение на сегодня"));
    m_alarmsAll = new QToolButton(m_alarms);
    m_alarmsAll->setObjectName(QStringLiteral("TBAlarmAll"));
    m_alarmsAll->setToolTip(QStringLiteral("Оповещение"));
    for (QToolButton* button : {m_alarmsToday, m_alarmsAll}) {
        button->setAutoRaise(true);
        alarms->addWidget(button);
    }
    row->addWidget(m_alarms);
    connect(m_alarmsToday, &QToolButton::clicked, this, &TypeStrip::alarmsTodayClicked);
    connect(m_alarmsAll, &QToolButton::clicked, this, &TypeStrip::alarmsAllClicked);
    setMouseTracking(true);
}

TypeStrip::~TypeStrip() = default;

void TypeStrip::setTypeImages(const std::array<int, kProgrammeTypeCount>& images, const WindowSkin& skin) {
    // images[t] is the image index for button t; the array has one entry per type, so every button
    // gets one.
    for (std::size_t t = 0; t < images.size(); ++t) {
        m_types[t]->setIcon(QIcon(skin.imageListType.pixmap(images[t])));
    }
    m_alarmsToday->setIcon(QIcon(skin.imageListType.pixmap(31)));
    m_alarmsAll->setIcon(QIcon(skin.imageListType.pixmap(kBellImage)));
    // The alarm buttons copy the type buttons' icon size, which comes from the last applySkin, so
    // the skin has to be applied before this for the sizes to match.
    for (QToolButton* button : {m_alarmsToday, m_alarmsAll}) {
        button->setIconSize(m_types[0]->iconSize());
    }
}

void TypeStrip::setAlarmsVisible(bool visible) {
    m_alarms->setVisible(visible);
}

void TypeStrip::applySkin(const WindowSkin& skin) {
    skin.frame(*this);
    for (QToolButton* button : m_types) {
        button->setIconSize(QSize(skin.values.GlyphTypeWidth, skin.values.GlyphTypeHeight));
    }
    const int bw = skin.border.bw;
    const int bh = skin.border.bh;
    // The margins are one pixel wider than the skin border on each side.
    layout()->setContentsMargins(bw + 1, bh + 1, bw + 1, bh + 1);
}

void TypeStrip::mouseMoveEvent(QMouseEvent* event) {
    // Ends hover scrolling before the base panel handles the move.
    m_driver.stop();
    TTarnScinPanel::mouseMoveEvent(event);
}

} // namespace kanavo
