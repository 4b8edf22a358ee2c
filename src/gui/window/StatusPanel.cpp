/*
 * Lays out two framed panels side by side: the clock with a fixed width, and the date taking the
 * rest of the row. showTime splits a moment into day and time and formats both labels, and
 * applySkin sizes the clock panel and the whole bar from the clock's font and the skin border.
 */
#include "StatusPanel.h"

#include "GuiText.h"
#include "WindowSkin.h"
#include "tarnpanel.h"
#include "views/DayNames.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kanavo {
namespace {

// Writes only when the text differs, so a call on every tick touches only the labels whose text
// really changed.
void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelStatus"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_clockPanel = new TTarnScinPanel(this);
    m_clockPanel->setObjectName(QStringLiteral("PanelClock"));
    m_clock = new QLabel(m_clockPanel);
    m_clock->setObjectName(QStringLiteral("LabelClock"));
    m_clock->setAlignment(Qt::AlignCenter);
    m_todayPanel = new TTarnScinPanel(this);
    m_todayPanel->setObjectName(QStringLiteral("PanelToday"));
    m_today = new QLabel(m_todayPanel);
    m_today->setObjectName(QStringLiteral("LabelToday"));
    for (TTarnScinPanel* panel : {m_clockPanel, m_todayPanel}) {
        auto* inside = new QHBoxLayout(panel);
        inside->setContentsMargins(3, 2, 3, 2);
        inside->addWidget(panel == m_clockPanel ? m_clock : m_today);
    }
    row->addWidget(m_clockPanel);
    row->addWidget(m_todayPanel, 1);
}

StatusPanel::~StatusPanel() = default;

void StatusPanel::showTime(TDateTime now) {
    const DayAndTime parts = splitDateTime(now);
    // Milliseconds since midnight become whole seconds: 45296000 ms gives 45296 s, shown as
    // 12:34:56.
    const int seconds = static_cast<int>(parts.milliseconds / 1000);
    setTextIfChanged(m_clock, QStringLiteral("%1:%2:%3")
                                  .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    // Only the whole day is kept as the date, with no time of day.
    const TDateTime date = static_cast<double>(parts.day);
    setTextIfChanged(m_today, QStringLiteral("  Сегодня: ") + fromCp(longDayName(dayOfWeek(date))) +
                                  QStringLiteral(", ") + QString::fromStdString(formatDate(date)) +
                                  QStringLiteral(" года."));
}

void StatusPanel::applySkin(const WindowSkin& skin) {
    const int bh = skin.border.bh;
    const QFontMetrics metrics(m_clock->font());
    // The clock's width is measured on the sample text plus the border on both sides and 8 pixels.
    m_clockPanel->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00:00:0000")) + 2 * bh + 8);
    // The bar's fixed height is one line of the clock font plus the border above and below and 4
    // pixels.
    setFixedHeight(metrics.height() + 2 * bh + 4);
    for (TTarnScinPanel* panel : {m_clockPanel, m_todayPanel}) {
        skin.frame(*panel);
        panel->layout()->setContentsMargins(bh + 2, bh, bh + 2, bh);
    }
}

} // namespace kanavo
