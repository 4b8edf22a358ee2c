/*
 * Places a caption label and a ScrollingListPanel inside a skinned frame. The placement is redone
 * on every resize and every skin change.
 */
#include "CaptionedListPanel.h"

#include "ScrollingListPanel.h"
#include "WindowSkin.h"

#include <QLabel>

namespace kanavo {

CaptionedListPanel::CaptionedListPanel(const QString& caption, CaptionWidth width, ScrollDriver& driver,
                                       ScrollDirection up, ScrollDirection down, const Clock& clock,
                                       QWidget* parent)
    : TTarnScinPanel(parent), m_caption(new QLabel(caption, this)),
      m_clip(new ScrollingListPanel(driver, up, down, clock, this)), m_captionWidth(width) {}

CaptionedListPanel::~CaptionedListPanel() = default;

TTarnList* CaptionedListPanel::list() const {
    return m_clip->list();
}

void CaptionedListPanel::applySkin(const WindowSkin& skin) {
    skin.frame(*this);
    m_border = skin.border;
    m_clip->applySkin(skin);
    placeParts();
    // Once the clip panel has its new geometry, it lays out its own contents.
    m_clip->PanelResize();
}

void CaptionedListPanel::resizeEvent(QResizeEvent* event) {
    TTarnScinPanel::resizeEvent(event);
    placeParts();
}

void CaptionedListPanel::placeParts() {
    const int bw = m_border.bw;
    const int bh = m_border.bh;
    m_caption->move(bw + 3, bh + 3);
    if (m_captionWidth == CaptionWidth::Spanning) {
        // With width 200 and bw 3, the caption is 188 wide; the width is clamped at 0 for narrow
        // panels.
        m_caption->resize(std::max(width() - 2 * bw - 6, 0), m_caption->sizeHint().height());
    }
    // The list starts 19 pixels below the top border. With height 300 and bh 3, top is 22 and,
    // with bw 3, the list is 275 tall.
    const int top = bh + 19;
    m_clip->setGeometry(bw, top, std::max(width() - 2 * bw, 0), std::max(height() - top - bw, 0));
}

} // namespace kanavo
