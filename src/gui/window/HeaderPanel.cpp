/*
 * Lays out the header as the channel panel beside the stretching day panel and sizes it from the
 * skin; the day panel can later raise that height through heightNeeded.
 */
#include "HeaderPanel.h"

#include "ChannelButtonPanel.h"
#include "DayButtonPanel.h"
#include "WindowSkin.h"

#include <QHBoxLayout>

namespace kanavo {

HeaderPanel::HeaderPanel(ScrollDriver& driver, QWidget* parent)
    : QWidget(parent), m_channel(new ChannelButtonPanel(this)), m_days(new DayButtonPanel(driver, this)) {
    setObjectName(QStringLiteral("PanelHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_channel);
    row->addWidget(m_days, 1);
    connect(m_days, &DayButtonPanel::heightNeeded, this, [this](int needed) { setFixedHeight(needed); });
}

HeaderPanel::~HeaderPanel() = default;

void HeaderPanel::applySkin(const WindowSkin& skin) {
    const int bh = skin.border.bh;
    const int canalHeight = skin.values.CanalHeight;
    const int chosen = skin.values.ViewDay ? canalHeight : skin.values.CanalMenuHeight;
    setFixedHeight(chosen + 2 * bh + 8);
    // Uses the height just fixed above. E.g. CanalHeight 32, bh 3: with ViewDay the header is 46
    // and 44 fits, so icons are 32; without it and CanalMenuHeight 16 the header is 30, so icons
    // are 16.
    const int iconSize = canalHeight + 2 * bh + 6 < height() ? canalHeight : chosen;
    m_channel->applySkin(skin, iconSize);
    m_days->applySkin(skin);
}

} // namespace kanavo
