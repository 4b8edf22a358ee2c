#pragma once
// PanelMain: the listing with the type strip and the search panel above or below it, and
// the two side columns beside it on splitters. It moves those panels to the places the
// user chooses.

#include "PanelPlace.h"

#include <QWidget>

class QSplitter;

namespace kanavo {

struct Clock;
class ListingPanel;
class ScrollDriver;
class SearchPanel;
class SideListPanel;
class TypeStrip;
class ViewSelection;
struct PanelSetup;
struct WindowSkin;

class MainPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(MainPanel)

public:
    MainPanel(const ViewSelection& selection, const WindowSkin& skin, ScrollDriver& driver,
              const Clock& clock, QWidget* parent = nullptr);
    ~MainPanel() override;

    SideListPanel* channelColumn() const { return m_channelColumn; }
    SideListPanel* typeColumn() const { return m_typeColumn; }
    TypeStrip* typeStrip() const { return m_typeStrip; }
    SearchPanel* searchPanel() const { return m_search; }
    ListingPanel* listing() const { return m_listing; }

    // The channel column's part of the fast channels' place; the strip is the window's.
    void placeChannelColumn(PanelPlace place);
    void placeTypes(PanelPlace place);
    void placeSearch(PanelPlace place);

    // The column widths kept in the settings: restored at least 100 wide, saved while shown.
    void restoreColumnWidths(const PanelSetup& panels);
    void saveColumnWidths(PanelSetup& panels) const;

    void applySkin(const WindowSkin& skin);

private:
    QSplitter* m_splitter;
    SideListPanel* m_channelColumn; // PanelExtCanalMain
    QWidget* m_centre;
    TypeStrip* m_typeStrip;
    SearchPanel* m_search;
    ListingPanel* m_listing;
    SideListPanel* m_typeColumn; // PanelExtTypeMain
};

} // namespace kanavo
