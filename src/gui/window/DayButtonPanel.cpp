/*
 * Builds the day panel's eight glyph buttons, stores them by day number, and lays them out in a
 * row sized from their skin glyphs. Clicks go out as dayClicked, and mouse moves over a button or
 * the panel stop the shared ScrollDriver. applySkin and every resize redo the layout, which asks
 * the parent for more height through heightNeeded when a glyph is too tall.
 */
#include "DayButtonPanel.h"

#include "GuiText.h"
#include "ScrollDriver.h"
#include "TarnGlyphButton.h"
#include "WindowSkin.h"
#include "views/DayNames.h"

namespace kanavo {
namespace {

// Days 0..6 and then the now button; every loop below goes in this order, so the now button is
// always laid out last.
constexpr std::array kDays{0, 1, 2, 3, 4, 5, 6, kNowDay};

} // namespace

DayButtonPanel::DayButtonPanel(ScrollDriver& driver, QWidget* parent)
    : TTarnScinPanel(parent), m_driver(driver) {
    setObjectName(QStringLiteral("PanelDay"));
    for (int day : kDays) {
        auto* button = new TTarnGlyphButton(this);
        button->setObjectName(QStringLiteral("ButtonDay%1").arg(day));
        button->setToolTip(fromCp(dayCaption(day)));
        connect(button, &TTarnGlyphButton::OnClick, this, [this, day] { emit dayClicked(day); });
        connect(button, &TTarnGlyphButton::OnMouseMove, this, [this] { m_driver.stop(); });
        m_buttons[static_cast<std::size_t>(day)] = button;
    }
}

DayButtonPanel::~DayButtonPanel() = default;

void DayButtonPanel::setSelectedDay(int day) {
    for (int d : kDays) {
        m_buttons[static_cast<std::size_t>(d)]->setDown(d == day);
    }
}

void DayButtonPanel::setNowVisible(bool visible) {
    m_buttons[kNowDay]->setVisible(visible);
}

void DayButtonPanel::applySkin(const WindowSkin& skin) {
    skin.frame(*this);
    m_border = skin.border;
    for (int day : kDays) {
        // Day buttons take consecutive bitmaps starting at ButPn, so day 3 gets ButPn + 3; the now
        // button has ButToday instead.
        const SkinBitmap bitmap = day == kNowDay
                                      ? SkinBitmap::ButToday
                                      : static_cast<SkinBitmap>(static_cast<int>(SkinBitmap::ButPn) + day);
        m_buttons[static_cast<std::size_t>(day)]->setGlyph(skin.bitmap(bitmap));
    }
    layoutDayButtons();
}

void DayButtonPanel::resizeEvent(QResizeEvent* event) {
    TTarnScinPanel::resizeEvent(event);
    layoutDayButtons();
}

void DayButtonPanel::mouseMoveEvent(QMouseEvent* event) {
    m_driver.stop();
    TTarnScinPanel::mouseMoveEvent(event);
}

void DayButtonPanel::layoutDayButtons() {
    int left = m_border.bw + 8;
    int previousRight = left;
    for (int day : kDays) {
        TTarnGlyphButton* button = m_buttons[static_cast<std::size_t>(day)];
        const QPixmap& glyph = button->Glyph();
        // A glyph holds three button states side by side, so a 90-pixel glyph gives a 29-pixel
        // button; an empty glyph gives 0.
        const int width = std::max(glyph.width() / 3 - 1, 0);
        const int height = glyph.height();
        if (day > 0) {
            // Day 0 starts 8 pixels inside the border; each later button starts 5 pixels after the
            // previous right edge, and 20 before the now button.
            left = previousRight + (day == kNowDay ? 20 : 5);
        }
        // The header needs the glyph height plus the border at top and bottom plus 2; e.g. glyph
        // 24, bh 3 gives 32.
        if (height + 2 * m_border.bh + 2 > this->height()) {
            emit heightNeeded(height + 2 * m_border.bh + 2);
        }
        button->setGeometry(left, (this->height() - height) / 2, width, height);
        previousRight = left + width;
    }
}

} // namespace kanavo
