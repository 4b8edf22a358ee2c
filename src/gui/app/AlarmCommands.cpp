/*
 * Connects the window's alarm commands to the core alarm functions and to the view selection. Most
 * commands change the reminders held in Settings and then ask ViewSelection to compose a listing,
 * which reaches the window through its sink. Marking clicks instead change one core row in place
 * and repaint only that row. m_todayList remembers whether the alarm list last shown was today's
 * or the full one, so that deletions recompose the same list. The auto-alarm dialog is created on
 * first use, parented to the window, and reused after that.
 */
#include "AlarmCommands.h"

#include "ListingPanel.h"
#include "TAutoAlarmForm.h"
#include "TarnList.h"
#include "WindowSkin.h"
#include "alarms/AlarmList.h"
#include "alarms/AutoAlarm.h"
#include "alarms/Marking.h"
#include "alarms/Reminders.h"
#include "base/Cp1251.h"
#include "schedule/WeekLibrary.h"
#include "views/ViewSelection.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace kanavo {

AlarmCommands::AlarmCommands(QWidget& window, Settings& settings, ViewSelection& selection,
                             const WeekLibrary& weeks, const Clock& clock, ListingPanel& listing,
                             const WindowSkin& skin, Reminders* reminders)
    : QObject(&window), m_window(window), m_settings(settings), m_selection(selection), m_weeks(weeks),
      m_clock(clock), m_listing(listing), m_skin(skin), m_reminders(reminders) {}

AlarmCommands::~AlarmCommands() = default;

void AlarmCommands::TBAlarmAllClick() {
    m_todayList = false;
    m_selection.compose(ViewMode::AllAlarms);
}

void AlarmCommands::TBAlarmTodayClick() {
    m_todayList = true;
    m_selection.compose(ViewMode::TodayAlarms);
}

// Recomposes whichever alarm list TBAlarmAllClick or TBAlarmTodayClick last chose. Before either
// has run, this is the full list.
void AlarmCommands::recomposeAlarmList() {
    m_selection.compose(m_todayList ? ViewMode::TodayAlarms : ViewMode::AllAlarms);
}

void AlarmCommands::MenuViewAlarmDeleteClick() {
    AlarmClear(m_settings);
    m_selection.listing().clearBells();
    m_listing.showRowImages();
    // The view on show again: a day number would turn an all-channels view into a day of
    // the channel "Все каналы".
    m_selection.compose(m_selection.state().currentMode);
}

void AlarmCommands::MenuAlarmDelClick(int row) {
    // When row() gives no row, nothing is deleted, but the list below is still recomposed.
    if (const ListingRow* shown = m_selection.listing().row(row)) {
        // The row names the reminder by its channel too, which two reminders of one time
        // and text on two channels differ in.
        const int index = findAlarm(m_settings, shown->canal, shown->startTime, shown->lines4);
        // Only a positive index is deleted; any other result of findAlarm leaves the reminders as
        // they were.
        if (index > 0) {
            AlarmDelete(m_settings, index);
        }
    }
    recomposeAlarmList();
}

void AlarmCommands::MenuAlarmDelAllClick() {
    AlarmClear(m_settings);
    recomposeAlarmList();
}

void AlarmCommands::MenuAutoAlarmClick() {
    // The dialog is created once, with the window as its Qt parent, which deletes it. Later calls
    // reuse the same dialog.
    if (m_autoAlarmForm == nullptr) {
        m_autoAlarmForm = new TAutoAlarmForm(&m_window);
    }
    // Keywords are applied only when OK was pressed and the auto-alarm is on. Tag 1 then shows
    // every reminder.
    if (m_autoAlarmForm->edit(m_settings) && m_settings.AutoAlarmOn) {
        MenuAutoAlarmApplyClick(1);
    }
}

void AlarmCommands::MenuAutoAlarmApplyClick(int senderTag) {
    // With AutoAlarmCount at zero or below, the step returns before any cursor change or
    // composing.
    if (m_settings.AutoAlarmCount <= 0) {
        return;
    }
    m_window.setCursor(Qt::WaitCursor);
    const OpenWeek& week = m_weeks.week();
    // The namespace-level function of the same name does the matching over the open week's
    // schedule, its start and its channels, at the clock's current time. The qualified name avoids
    // calling this member again.
    kanavo::MenuAutoAlarmApplyClick({&week.schedule, week.WeekStart, &m_weeks.WeekChannels()}, m_settings,
                                    m_clock.now());
    // Tag 0 (a week opening) marks without changing the view. Any tag from 1 up shows the full
    // alarm list.
    if (senderTag >= 1) {
        m_selection.compose(ViewMode::AllAlarms);
    }
    m_window.unsetCursor();
}

void AlarmCommands::TarnList3MouseDown(Qt::MouseButton button) {
    const int index = m_listing.list()->GetItemIndex();
    ListingRow* row = m_selection.listing().row(index);
    const ViewState& state = m_selection.state();
    // The click is filled from the view state and the clock, so the core decides from the listing
    // kind, the row and the channel button without seeing the window.
    MarkingClick click;
    click.kind = listingKind(state.currentMode);
    click.leftButton = button == Qt::LeftButton;
    click.row = row;
    click.buttonCaption = state.channelButton.caption;
    click.buttonImage = state.channelButton.image;
    click.now = m_clock.now();
    const MarkingDecision decision = kanavo::TarnList3MouseDown(click, m_settings, m_weeks.WeekChannels());
    switch (decision.action) {
    // The view switches to that channel through ViewSelection, which composes the new listing.
    case MarkingAction::OpenChannel:
        m_selection.MenuCanalClick(decision.channelIndex);
        break;
    case MarkingAction::Mark:
    case MarkingAction::Unmark:
        // Mark and Unmark change the core row in place. Only that row's image is repainted, with
        // no recompose.
        applyMarking(decision, m_settings, *row);
        m_listing.showRowImage(index);
        break;
    case MarkingAction::Nothing:
        break;
    }
}

void AlarmCommands::fireDueReminder() {
    // takeDueAlarm is asked once per call, and any outcome other than Remind ends the step, so at
    // most one reminder fires per tick.
    const DueResult due = takeDueAlarm(m_settings, m_clock.now());
    if (due.outcome != DueOutcome::Remind) {
        return;
    }
    const Reminder& reminder = due.reminder;
    // The match is by the channel button's caption, so a reminder for another channel leaves the
    // view untouched.
    if (reminder.Canal == m_selection.state().channelButton.caption) {
        // The bell leaves the listing of the channel on show.
        m_selection.compose(m_selection.state().currentMode);
    }
    std::optional<Logo32> logo;
    // The first week channel with the reminder's name gives the logo. Its picture from the
    // fast-channel image list is scaled to a Logo32Side square and converted to ARGB32. If no
    // channel matches or the picture is null, the logo stays empty.
    for (const WeekChannel& channel : m_weeks.WeekChannels()) {
        if (channel.name == reminder.Canal) {
            const QImage picture =
                m_skin.imageListFastCanalColor.pixmap(channel.logo)
                    .toImage()
                    .scaled(Logo32Side, Logo32Side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
            if (!picture.isNull()) {
                Logo32 pixels{};
                for (int y = 0; y < Logo32Side; ++y) {
                    // Each scan line is read as Logo32Side 32-bit pixels, which holds because the
                    // image was converted to ARGB32 at exactly that width. For a side of 32, row y
                    // fills pixels 32*y to 32*y+31.
                    const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
                    std::copy(line, line + Logo32Side, pixels.begin() + y * Logo32Side);
                }
                logo = pixels;
            }
            break;
        }
    }
    // Without a reminder library nothing is shown, after takeDueAlarm has already run. The sound
    // file name goes from Windows-1251 to UTF-8, and an empty name stays empty.
    if (m_reminders != nullptr) {
        m_reminders->ExecuteAlarm(reminder.Canal, reminder.hour, reminder.minute, reminder.Description, logo,
                                  reminder.soundFile.empty() ? std::string()
                                                             : cp1251::toUtf8(reminder.soundFile),
                                  reminder.loopSound);
    }
}

} // namespace kanavo
