/*
 * A captioned list column whose bell, start and end columns are zero wide, so each row shows only
 * its name and image. Clicks on a row come out as rowClicked with the row's index. setRows fills
 * the list again and reruns the clipping panel's resize rule so the buttons and the list height
 * match the new rows.
 */
#include "SideListPanel.h"

#include "ScrollingListPanel.h"
#include "TarnGlyphButton.h"
#include "TarnList.h"

namespace kanavo {

SideListPanel::SideListPanel(const QString& caption, ScrollDriver& driver, ScrollDirection up,
                             ScrollDirection down, const Clock& clock, QWidget* parent)
    : CaptionedListPanel(caption, CaptionWidth::Own, driver, up, down, clock, parent) {
    // No bell, start or end column.
    list()->setCol1Width(0);
    list()->setCol2Width(0);
    list()->setCol3Width(0);
    connect(list(), &TTarnList::OnClick, this, [this] {
        // A click that finds no row (index below 0) emits nothing.
        if (const int row = list()->GetItemIndex(); row >= 0) {
            emit rowClicked(row);
        }
    });
    // The down button is shown from the start; clamp and PanelResize hide it once the list fits.
    clip()->downButton()->show();
}

SideListPanel::~SideListPanel() = default;

void SideListPanel::setRows(const QStringList& names, const std::vector<int>& images) {
    list()->setLines4(names);
    // Images go to the first rows in order; rows beyond the vector keep whatever image they had,
    // and an empty vector sets none.
    for (std::size_t i = 0; i < images.size(); ++i) {
        list()->setImageIndex4(static_cast<int>(i), images[i]);
    }
    // Reruns the resize rule so the list's height and the buttons follow the new row count.
    clip()->PanelResize();
}

void SideListPanel::setRowImage(int row, int image) {
    list()->setImageIndex4(row, image);
}

} // namespace kanavo
