/*
 * Builds the search row: a label, a text field that takes the spare width, and three buttons whose
 * signals, along with the field's text and Enter signals, are forwarded as the panel's own
 * signals. applySkin frames the panel and rebuilds the row with gaps measured from the skin
 * border. Any mouse move over the panel ends the window's hover scrolling.
 */
#include "SearchPanel.h"

#include "ScrollDriver.h"
#include "WindowSkin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kanavo {

SearchPanel::SearchPanel(ScrollDriver& driver, QWidget* parent)
    : TTarnScinPanel(parent), m_driver(driver), m_label(new QLabel(QStringLiteral("Поиск:"), this)),
      m_text(new QLineEdit(this)), m_search(new QPushButton(QStringLiteral("Искать"), this)),
      m_channel(new QPushButton(QStringLiteral("Канал на неделю"), this)),
      m_day(new QPushButton(QStringLiteral("Понедельник все каналы"), this)) {
    setObjectName(QStringLiteral("PanelSearch"));
    m_text->setObjectName(QStringLiteral("SearchText"));
    // The field accepts at most 255 characters.
    m_text->setMaxLength(255);
    m_search->setObjectName(QStringLiteral("Search"));
    m_channel->setObjectName(QStringLiteral("SearchCan"));
    m_day->setObjectName(QStringLiteral("SearchDay"));
    for (QPushButton* button : {m_search, m_channel, m_day}) {
        button->setAutoDefault(false);
        // Tab-only focus means a mouse click on a button does not take focus from the field.
        button->setFocusPolicy(Qt::TabFocus);
    }
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_label);
    row->addWidget(m_text, 1);
    row->addWidget(m_search);
    row->addWidget(m_channel);
    row->addWidget(m_day);
    setMouseTracking(true);
    connect(m_text, &QLineEdit::textChanged, this, &SearchPanel::searchTextChanged);
    connect(m_text, &QLineEdit::returnPressed, this, &SearchPanel::searchTextEntered);
    connect(m_search, &QPushButton::clicked, this, &SearchPanel::searchClicked);
    connect(m_channel, &QPushButton::clicked, this, &SearchPanel::channelWeekClicked);
    connect(m_day, &QPushButton::clicked, this, &SearchPanel::allChannelsDayClicked);
}

SearchPanel::~SearchPanel() = default;

void SearchPanel::setCaptions(const QString& channelWeek, const QString& allChannelsDay) {
    m_channel->setText(channelWeek);
    m_day->setText(allChannelsDay);
}

void SearchPanel::applySkin(const WindowSkin& skin) {
    skin.frame(*this);
    const int bw = skin.border.bw;
    const int bh = skin.border.bh;
    auto* row = static_cast<QBoxLayout*>(layout());
    row->setContentsMargins(2 * bw, bh + 2, 2 * bw, bh + 2);
    row->setSpacing(0);
    // Empties the layout before refilling it; deleting a widget item does not delete its widget,
    // and the old spacers go, so repeated skins do not pile up gaps.
    while (row->count() > 0) {
        delete row->takeAt(0);
    }
    row->addWidget(m_label);
    row->addSpacing(4);
    row->addWidget(m_text, 1);
    row->addSpacing(4);
    row->addWidget(m_search);
    // With bw 2, the outer margins are 4 wide, the gap before SearchCan is 16, and the gap between
    // the two view buttons is 2.
    row->addSpacing(8 * bw);
    row->addWidget(m_channel);
    row->addSpacing(bw);
    row->addWidget(m_day);
}

void SearchPanel::mouseMoveEvent(QMouseEvent* event) {
    // Ends hover scrolling before the base panel handles the move.
    m_driver.stop();
    TTarnScinPanel::mouseMoveEvent(event);
}

} // namespace kanavo
