/*
 * Builds the alarm list's popup menu. Each time the menu is about to show, it records the row
 * under the mouse, so "Удалить текущую" reports that row even if the mouse moves before the click.
 */
#include "AlarmPopupMenu.h"

#include "GuiText.h"
#include "TarnList.h"
#include "alarms/AlarmList.h"
#include "views/ViewSelection.h"

namespace kanavo {

AlarmPopupMenu::AlarmPopupMenu(const ViewSelection& selection, const TTarnList& list, QWidget* parent)
    : QMenu(parent), m_selection(selection), m_list(list) {
    setObjectName(QStringLiteral("MenuAlarm"));
    QAction* title = addAction(QStringLiteral("Система оповещения"));
    title->setEnabled(false);
    addSeparator();
    m_delete = addAction(QStringLiteral("Удалить текущую"));
    m_delete->setObjectName(QStringLiteral("MenuAlarmDel"));
    QAction* all = addAction(QStringLiteral("Удалить все"));
    all->setObjectName(QStringLiteral("MenuAlarmDelAll"));
    connect(this, &QMenu::aboutToShow, this, &AlarmPopupMenu::MenuAlarmPopup);
    // The row sent is the one saved in aboutToShow, not the row under the mouse at the click.
    connect(m_delete, &QAction::triggered, this, [this] { emit deleteRowChosen(m_row); });
    connect(all, &QAction::triggered, this, &AlarmPopupMenu::deleteAllChosen);
}

AlarmPopupMenu::~AlarmPopupMenu() = default;

void AlarmPopupMenu::MenuAlarmPopup() {
    m_row = m_list.GetItemIndex();
    const ListingRow* row = m_selection.listing().row(m_row);
    // No row (-1) hides the delete action. Its caption changes only when the listing actually has
    // that row.
    m_delete->setVisible(m_row != -1);
    if (row != nullptr) {
        m_delete->setText(fromCp(alarmDeleteCaption(row->lines1, row->startTime, row->lines4)));
    }
}

} // namespace kanavo
