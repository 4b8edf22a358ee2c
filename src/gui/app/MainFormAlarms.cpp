// Reminders in the window: the alarm menu and toolbar, the alarm list's popup, marking a
// programme by a click on its row, the keyword auto-alarm, and the timer's start-up
// actions, week check and due reminder.
#include "MainFormImpl.h"

#include "GuiText.h"
#include "TAutoAlarmForm.h"
#include "TarnList.h"
#include "alarms/AlarmList.h"
#include "alarms/AutoAlarm.h"
#include "alarms/Marking.h"
#include "tarnpanel.h"
#include "views/DayNames.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace kanavo {

// Builds three ways into the alarm commands: a submenu added after a separator at the end of the
// view menu, a two-button toolbar on the type strip, and the listing's popup menu. The submenu and
// the toolbar call the same handlers, so a change to one command reaches both. The type strip must
// already have a QBoxLayout, because the toolbar is added to it through a static_cast.
void TMainForm::Impl::buildAlarmControls(QMenu* view, QWidget* typeStrip) {
    menuViewAlarmSeparator = view->addSeparator();
    menuViewAlarm = view->addMenu(QStringLiteral("&Оповещение"));
    menuViewAlarm->setObjectName(QStringLiteral("MenuViewAlarm"));
    // Adds an action with the given caption and object name to the submenu and connects it with
    // the form as context, so the connection ends with the form. It returns the action, but the
    // calls below ignore it.
    auto item = [this](const QString& caption, const char* name, auto handler) {
        QAction* action = menuViewAlarm->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, &form, handler);
        return action;
    };
    item(QStringLiteral("Список всех оповещений"), "MenuViewAlarmAll", [this] { TBAlarmAllClick(); });
    item(QStringLiteral("Список оповещений на сегодня"), "MenuViewAlarmToday",
         [this] { TBAlarmTodayClick(); });
    item(QStringLiteral("Удалить все"), "MenuViewAlarmDelete", [this] { MenuViewAlarmDeleteClick(); });
    menuViewAlarm->addSeparator();
    item(QStringLiteral("Настроить автооповещение"), "MenuAutoAlarm", [this] { MenuAutoAlarmClick(); });
    // Tag 1 makes the apply step show the all-alarms listing afterwards, as
    // MenuAutoAlarmApplyClick does for any tag of 1 or more.
    item(QStringLiteral("Применить автооповещение"), "MenuAutoAlarmApply",
         [this] { MenuAutoAlarmApplyClick(1); });

    // The alarm toolbar sits at the right end of the type strip.
    toolbarAlarm = new QWidget(typeStrip);
    auto* row = new QHBoxLayout(toolbarAlarm);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The today button comes first, so it sits left of the all button in the row.
    for (bool today : {true, false}) {
        auto* button = new QToolButton(toolbarAlarm);
        button->setAutoRaise(true);
        button->setObjectName(today ? QStringLiteral("TBAlarmToday") : QStringLiteral("TBAlarmAll"));
        button->setToolTip(today ? QStringLiteral("Оповещение на сегодня") : QStringLiteral("Оповещение"));
        // `today` is captured by value, so each button keeps its own choice after the loop ends.
        QObject::connect(button, &QToolButton::clicked, &form, [this, today] {
            if (today) {
                TBAlarmTodayClick();
            } else {
                TBAlarmAllClick();
            }
        });
        row->addWidget(button);
    }
    // addWidget appends, so the toolbar goes after whatever the strip already holds, which puts it
    // at the strip's right end.
    static_cast<QBoxLayout*>(typeStrip->layout())->addWidget(toolbarAlarm);

    menuAlarm = new QMenu(&form);
    menuAlarm->setObjectName(QStringLiteral("MenuAlarm"));
    // A disabled action serves as a heading that cannot be clicked.
    QAction* title = menuAlarm->addAction(QStringLiteral("Система оповещения"));
    title->setEnabled(false);
    menuAlarm->addSeparator();
    menuAlarmDel = menuAlarm->addAction(QStringLiteral("Удалить текущую"));
    menuAlarmDel->setObjectName(QStringLiteral("MenuAlarmDel"));
    QAction* all = menuAlarm->addAction(QStringLiteral("Удалить все"));
    all->setObjectName(QStringLiteral("MenuAlarmDelAll"));
    // aboutToShow fires before the menu opens, so MenuAlarmPopup can hide or rename the delete
    // item for the current row first.
    QObject::connect(menuAlarm, &QMenu::aboutToShow, &form, [this] { MenuAlarmPopup(); });
    QObject::connect(menuAlarmDel, &QAction::triggered, &form, [this] { MenuAlarmDelClick(); });
    QObject::connect(all, &QAction::triggered, &form, [this] { MenuAlarmDelAllClick(); });
    QObject::connect(tv.list, &TTarnList::OnMouseDown, &form,
                     [this](Qt::MouseButton button) { TarnList3MouseDown(button); });
}

// Mode 12 pairs with AlarmListToday false and mode 13 with true. recomposeAlarmList relies on this
// pairing to redo the list last chosen.
void TMainForm::Impl::TBAlarmAllClick() {
    AlarmListToday = false;
    selection->compose(12);
}

void TMainForm::Impl::TBAlarmTodayClick() {
    AlarmListToday = true;
    selection->compose(13);
}

// Used after a delete, so the alarm list on show stays the same kind (all or today) it was before.
void TMainForm::Impl::recomposeAlarmList() {
    selection->compose(AlarmListToday ? 13 : 12);
}

// Clears every reminder, then resets image index 1 to -1 on each row the widget holds, so the
// marks go from the rows on show. After that the current view is composed again.
void TMainForm::Impl::MenuViewAlarmDeleteClick() {
    AlarmClear(settings);
    for (int i = 0; i < tv.list->Lines4().size(); ++i) {
        tv.list->setImageIndex1(i, -1);
    }
    // The view on show again: a day number would turn an all-channels view into a day of
    // the channel "Все каналы".
    selection->compose(selection->state().currentMode);
}

// Records the selected row when the popup opens. A later delete then acts on that row even if the
// selection moves while the menu is open. With no selection (-1) the delete item is hidden.
// Otherwise its caption is built from the row's first line, its start time and its fourth line,
// converted to the core's code page and back.
void TMainForm::Impl::MenuAlarmPopup() {
    alarmPopupRow = tv.list->GetItemIndex();
    menuAlarmDel->setVisible(alarmPopupRow != -1);
    if (alarmPopupRow != -1) {
        menuAlarmDel->setText(fromCp(alarmDeleteCaption(toCp(tv.list->Lines1().value(alarmPopupRow)),
                                                        tv.list->StartTime(alarmPopupRow),
                                                        toCp(tv.list->Lines4().value(alarmPopupRow)))));
    }
}

// Takes the row from the listing model rather than from the widget, because the model row carries
// the channel name. A row of -1, or one past the end of the rows, deletes nothing, but the alarm
// list is still recomposed.
void TMainForm::Impl::MenuAlarmDelClick() {
    const std::vector<ListingRow>& rows = selection->listing().rows;
    if (alarmPopupRow >= 0 && static_cast<std::size_t>(alarmPopupRow) < rows.size()) {
        // The list shows this listing's rows; the row names the reminder by its channel too,
        // which two reminders of one time and text on two channels differ in.
        const ListingRow& row = rows[static_cast<std::size_t>(alarmPopupRow)];
        // The match uses channel, start time and text together. Two reminders with the same time
        // and text on two channels therefore resolve to different entries.
        const int index = findAlarm(settings, row.canal, row.startTime, row.lines4);
        // A result of 0 or below leaves the alarm list untouched.
        if (index > 0) {
            AlarmDelete(settings, index);
        }
    }
    recomposeAlarmList();
}

void TMainForm::Impl::MenuAlarmDelAllClick() {
    AlarmClear(settings);
    recomposeAlarmList();
}

// The dialog is created on first use and parented to the form; later calls reuse the same
// instance. The auto-alarm is applied at once only when edit returns true and AutoAlarmOn is set.
void TMainForm::Impl::MenuAutoAlarmClick() {
    if (autoAlarmForm == nullptr) {
        autoAlarmForm = new TAutoAlarmForm(&form);
    }
    if (autoAlarmForm->edit(settings) && settings.AutoAlarmOn) {
        MenuAutoAlarmApplyClick(1);
    }
}

// Returns at once when AutoAlarmCount is zero or less. Otherwise it runs the core pass over the
// open week's schedule, its WeekStart and its channels at the current time, showing a wait cursor
// meanwhile. A senderTag of 1 or more then shows the all-alarms listing; 0 leaves the view as it
// is.
void TMainForm::Impl::MenuAutoAlarmApplyClick(int senderTag) {
    if (settings.AutoAlarmCount <= 0) {
        return;
    }
    form.setCursor(Qt::WaitCursor);
    const OpenWeek& week = weeks->week();
    // The qualified name calls the core's free function of the same name, not this member.
    kanavo::MenuAutoAlarmApplyClick({&week.schedule, week.WeekStart, &weeks->WeekChannels()}, settings,
                                    clock.now());
    if (senderTag >= 1) {
        selection->compose(12);
    }
    form.unsetCursor();
}

// Copies the selected row from the widget into a ListingRow for the core. With no selection (index
// -1) the row stays default and click.row is null. The core decides from the view kind, the mouse
// button, the row and the current channel button whether to open a channel, mark, unmark or do
// nothing.
void TMainForm::Impl::TarnList3MouseDown(Qt::MouseButton button) {
    TTarnList* list = tv.list;
    const int index = list->GetItemIndex();
    ListingRow row;
    if (index >= 0) {
        row.lines1 = toCp(list->Lines1().value(index));
        row.lines4 = toCp(list->Lines4().value(index));
        row.imageIndex1 = list->ImageIndex1(index);
        row.imageIndex4 = list->ImageIndex4(index);
        row.startTime = list->StartTime(index);
        row.endTime = list->EndTime(index);
    }
    const ChannelButton& channel = selection->state().channelButton;
    MarkingClick click;
    click.kind = listingKind(selection->state().currentMode);
    click.leftButton = button == Qt::LeftButton;
    click.row = index >= 0 ? &row : nullptr;
    click.buttonCaption = channel.caption;
    click.buttonImage = channel.image;
    click.now = clock.now();
    // Qualified, so the core function is called rather than this member.
    const MarkingDecision decision = kanavo::TarnList3MouseDown(click, settings, weeks->WeekChannels());
    switch (decision.action) {
    case MarkingAction::OpenChannel:
        selection->MenuCanalClick(decision.channelIndex);
        break;
    case MarkingAction::Mark:
    case MarkingAction::Unmark:
        // applyMarking updates row.imageIndex1. The next line writes that value back to the
        // widget, so the mark changes without recomposing the listing.
        applyMarking(decision, settings, row);
        list->setImageIndex1(index, row.imageIndex1);
        break;
    case MarkingAction::Nothing:
        break;
    }
}

void TMainForm::Impl::startupActions() {
    if (startupDone) {
        return;
    }
    // Set first: a tick nested in a window opened here must not start it again.
    startupDone = true;
    // Minimises only when the setting asks for it; otherwise the window stays as it was shown.
    if (settings.LoadMinimized) {
        form.showMinimized();
    }
}

// weekCheckState is 0 before the check, 1 when no week in the menu holds today, and 2 when one
// does. Since it leaves 0 on the first call, the check runs only once per session.
void TMainForm::Impl::weekCheck() {
    if (weekCheckState != 0) {
        return;
    }
    // Set before the loop, so a nested call made while the check runs returns at the guard.
    weekCheckState = 1;
    const TDateTime today = clock.now();
    // The loop does not stop at the first match. The state ends at 2 if any range holds today; for
    // example, two weeks that both miss today leave it at 1, and the question is queued.
    for (const WeekItem& item : weeks->menu().items()) {
        if (weekHolds(item.range, today)) {
            weekCheckState = 2;
        }
    }
    if (weekCheckState == 1) {
        // Asked after the tick returns: a timer is not run again while its own tick is still
        // running, so a question opened inside the tick would stop the clock and the reminders
        // for as long as it stays open.
        QMetaObject::invokeMethod(
            &form,
            [this] {
                // Yes starts the download once the download command exists.
                context.messages->askYesNo(
                    cp1251::fromUtf8Lossy("Не найдена ТВ программа на текущую неделю.\r\n"
                                          "Хотите Вы скачать её сейчас?"));
            },
            Qt::QueuedConnection);
    }
}

// Does nothing unless takeDueAlarm reports Remind for the current time. If the reminder's channel
// is the one on the channel button, the listing is composed again in the current mode. The logo is
// taken from the first week channel with the same name; it is scaled to a Logo32Side square in
// ARGB32. A null image, or no channel with that name, leaves the logo empty.
void TMainForm::Impl::fireDueReminder() {
    const DueResult due = takeDueAlarm(settings, clock.now());
    if (due.outcome != DueOutcome::Remind) {
        return;
    }
    const Reminder& reminder = due.reminder;
    if (reminder.Canal == selection->state().channelButton.caption) {
        // The bell leaves the listing of the channel on show.
        selection->compose(selection->state().currentMode);
    }
    std::optional<Logo32> logo;
    for (const WeekChannel& channel : weeks->WeekChannels()) {
        if (channel.name == reminder.Canal) {
            const QImage picture =
                imageListFastCanalColor.pixmap(channel.logo)
                    .toImage()
                    .scaled(Logo32Side, Logo32Side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
            if (!picture.isNull()) {
                Logo32 pixels{};
                for (int y = 0; y < Logo32Side; ++y) {
                    // In ARGB32 each pixel is one 32-bit word. Scanline y is therefore copied as
                    // Logo32Side words into the flat array, starting at offset y * Logo32Side.
                    const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
                    std::copy(line, line + Logo32Side, pixels.begin() + y * Logo32Side);
                }
                logo = pixels;
            }
            break;
        }
    }
    // Without a reminders sink in the context, nothing is shown for the due reminder. The sound
    // file is converted to UTF-8 only when one is set.
    if (context.reminders != nullptr) {
        context.reminders->ExecuteAlarm(
            reminder.Canal, reminder.hour, reminder.minute, reminder.Description, logo,
            reminder.soundFile.empty() ? std::string() : cp1251::toUtf8(reminder.soundFile),
            reminder.loopSound);
    }
}

} // namespace kanavo
