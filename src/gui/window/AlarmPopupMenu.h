#pragma once
// MenuAlarm, the popup of the listing while an alarm list is on show: a title, "Удалить
// текущую" for the row under the mouse (its caption names the row) and "Удалить все".

#include <QMenu>

namespace kanavo {

class TTarnList;
class ViewSelection;

class AlarmPopupMenu : public QMenu {
    Q_OBJECT
    Q_DISABLE_COPY(AlarmPopupMenu)

public:
    // The rows are `selection`'s listing; `list` says which one is under the mouse.
    AlarmPopupMenu(const ViewSelection& selection, const TTarnList& list, QWidget* parent = nullptr);
    ~AlarmPopupMenu() override;

signals:
    // "Удалить текущую" for the row the menu opened on.
    void deleteRowChosen(int row);
    void deleteAllChosen();

private:
    void MenuAlarmPopup();

    const ViewSelection& m_selection;
    const TTarnList& m_list;
    QAction* m_delete;
    int m_row = -1; // the row under the mouse when the menu opened
};

} // namespace kanavo
