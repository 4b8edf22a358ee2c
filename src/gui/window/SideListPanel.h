#pragma once
// A side column: the type list (PanelExtTypeMain, "Показывать") or the fast-channel list
// (PanelExtCanalMain, "Быстрые каналы"). Its list holds names only, and a click on a row
// is all it reports.

#include "CaptionedListPanel.h"

#include <QStringList>

#include <vector>

namespace kanavo {

class SideListPanel : public CaptionedListPanel {
    Q_OBJECT
    Q_DISABLE_COPY(SideListPanel)

public:
    SideListPanel(const QString& caption, ScrollDriver& driver, ScrollDirection up, ScrollDirection down,
                  const Clock& clock, QWidget* parent = nullptr);
    ~SideListPanel() override;

    // The rows anew: one name each, with its image.
    void setRows(const QStringList& names, const std::vector<int>& images);
    void setRowImage(int row, int image);

signals:
    // A left click on a row.
    void rowClicked(int row);
};

} // namespace kanavo
