#pragma once
// The programme listing (PanelTV): the heading LabelDay over TarnList3 in its clipping
// panel. It shows the core's listing as it stands, row for row; clicks and the alarm popup
// read the rows back from the core, never from the list.

#include "CaptionedListPanel.h"
#include "views/Listing.h"

#include <string_view>

namespace kanavo {

class AlarmPopupMenu;
class ViewSelection;
struct Settings;

class ListingPanel : public CaptionedListPanel {
    Q_OBJECT
    Q_DISABLE_COPY(ListingPanel)

public:
    // The listing on show is `selection`'s; the image lists are `skin`'s. Neither is owned.
    ListingPanel(const ViewSelection& selection, const WindowSkin& skin, ScrollDriver& driver,
                 const Clock& clock, QWidget* parent = nullptr);
    ~ListingPanel() override;

    AlarmPopupMenu* alarmMenu() const { return m_alarmMenu; }

    // Fills the list from the listing, sets the heading and scrolls as the listing asks:
    // to the top, and the first programme still to come to the third visible row.
    void showListing(const Listing& listing);
    // Column 1's image of one row, or of every row, again from the listing on show.
    void showRowImage(int row);
    void showRowImages();
    // The width column 1 needs for `text` with the given images beside it.
    int col1TextWidth(std::string_view text, RowImages images);

    // The columns the settings switch: end times, the bell column, grid lines, type icons.
    void applySettings(const Settings& settings);
    void applySkin(const WindowSkin& skin);

    // Repaints the list once the first programme drawn in the future colour has begun.
    void refreshColours(TDateTime now);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const ViewSelection& m_selection;
    const WindowSkin& m_skin;
    ScrollDriver& m_driver;
    AlarmPopupMenu* m_alarmMenu;
};

} // namespace kanavo
