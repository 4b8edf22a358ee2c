// The views in the window: opening weeks, showing the core's listings, mirroring the week,
// its channels and the view state into the units, and the timer that keeps them current.
#include "MainFormImpl.h"

#include "AlarmCommands.h"
#include "BannerPanel.h"
#include "ChannelButtonPanel.h"
#include "DayButtonPanel.h"
#include "FastChannelStrip.h"
#include "GuiText.h"
#include "HeaderPanel.h"
#include "ListingPanel.h"
#include "MainMenuBar.h"
#include "MainPanel.h"
#include "SearchPanel.h"
#include "SideListPanel.h"
#include "StatusPanel.h"
#include "TypeStrip.h"
#include "views/DayNames.h"

#include <QTimer>

namespace kanavo {

// The skin's fast-channel image count is handed to the week library before the search, and
// whatever week results is then mirrored into every unit.
void TMainForm::Impl::FindKNVFile() {
    weeks->setLogoCount(skin.imageListFastCanal.count());
    weeks->FindKNVFile();
    weekOpened();
}

void TMainForm::Impl::MenuViewWeeksClick(std::size_t index) {
    form.setCursor(Qt::WaitCursor);
    const bool changed = weeks->MenuViewWeeksClick(index);
    form.unsetCursor();
    // When no other week was opened, only the weeks menu is rebuilt from the library; the views
    // keep the week they show.
    if (changed) {
        weekOpened();
    } else {
        menuBar->setWeeks(weeks->menu());
    }
}

void TMainForm::Impl::weekOpened() {
    menuBar->setWeeks(weeks->menu());
    const OpenWeek& week = weeks->week();
    // The composer gets the schedule, week start and channels before anything else, and the
    // selection is told last. When no week is open, the selection gets day 0.
    composer->setWeek({&week.schedule, week.WeekStart, &weeks->WeekChannels()});
    mirrorChannels();
    banner->showBanner(week.banner);
    header->dayPanel()->setNowVisible(week.holdsToday);
    menuBar->setNowVisible(week.holdsToday);
    if (week.shouldApplyAutoAlarm) {
        alarms->MenuAutoAlarmApplyClick(0);
    }
    selection->weekOpened(weeks->hasOpenWeek() ? week.firstDay : 0);
}

void TMainForm::Impl::mirrorChannels() {
    const auto& channels = weeks->WeekChannels();
    header->channelPanel()->setChannels(channels, skin);
    menuBar->setChannels(channels, skin);
    fastStrip->setChannels(channels, skin, settings.ColorLogos);
    QStringList names;
    std::vector<int> logos;
    for (const WeekChannel& channel : channels) {
        names << fromCp(channel.name);
        logos.push_back(channel.logo);
    }
    // Names and logos are collected in channel order, so row i of the channel column matches
    // channel i in the header, the menu and the fast strip.
    main->channelColumn()->setRows(names, logos);
}

void TMainForm::Impl::showListing(const Listing& listing) {
    // No tick may run against a half-filled list; the first tick comes after the first
    // listing.
    timer->stop();
    // The counter covers nested calls. The outer call takes it from 0 to 1 and an inner one from 1
    // to 2 and back, and only the outer return reaches 0 and restarts the timer.
    ++composing;
    form.setCursor(Qt::WaitCursor);
    main->listing()->showListing(listing);
    mirrorViewState();
    form.unsetCursor();
    if (--composing == 0) {
        timer->start();
    }
}

void TMainForm::Impl::mirrorViewState() {
    const ViewState& state = selection->state();
    header->dayPanel()->setSelectedDay(state.selectedDay);
    menuBar->setSelectedDay(state.selectedDay);
    header->channelPanel()->showChannel(state.channelButton, skin);
    fastStrip->showChannel(state.CurrentChannelIndex);
    main->searchPanel()->setCaptions(fromCp(state.searchCanCaption), fromCp(state.searchDayCaption));
    mirrorTypes();
}

void TMainForm::Impl::mirrorTypes() {
    const auto& images = selection->state().typeImages;
    main->typeStrip()->setTypeImages(images, skin);
    menuBar->setTypeImages(images, skin);
    // One row image per programme type, indexed from 0 to kProgrammeTypeCount-1, taken from the
    // same array as the strip and the menu.
    for (int t = 0; t < kProgrammeTypeCount; ++t) {
        main->typeColumn()->setRowImage(t, images[static_cast<std::size_t>(t)]);
    }
}

void TMainForm::Impl::TimerTimer() {
    // Both start-up steps return at once after their first run. The clock is read once, so the
    // status time, the now view and the row colours all use the same moment.
    startup->startupActions();
    startup->weekCheck();
    const TDateTime now = clock.now();
    status->showTime(now);
    refreshNowView(now);
    main->listing()->refreshColours(now);
    scrolling.tick();
    alarms->fireDueReminder();
}

void TMainForm::Impl::refreshNowView(TDateTime now) {
    // A programme of the "now" view has ended: the view again, at most once a tick.
    if (selection->state().selectedDay == kNowDay && selection->listing().firstEndedRow(now) != -1) {
        selection->compose(ViewMode::Now);
    }
}

} // namespace kanavo
