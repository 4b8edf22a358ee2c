// The window's part of loading and saving the settings: its position, the type filter,
// the places of the three movable panels and the column widths; and applying the display
// settings.
#include "MainFormImpl.h"

#include "BannerPanel.h"
#include "FastChannelStrip.h"
#include "HeaderPanel.h"
#include "ListingPanel.h"
#include "MainMenuBar.h"
#include "MainPanel.h"
#include "PanelPlace.h"
#include "SideListPanel.h"
#include "TarnList.h"
#include "TypeStrip.h"
#include "WindowPlacement.h"
#include "alarms/AlarmList.h"
#include "base/Cp1251.h"
#include "settings/Autostart.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>

namespace kanavo {

// Uses a 1024x768 desktop when there is no primary screen. The loaded settings replace the whole
// struct, and the alarms are sorted. When the window starts parked, its saved bounds are kept for
// unparkIfParked and maximising waits until then. Each hidden type is passed to TypeClick. A panel
// place is applied only when panelPlace returns one; the flag is true for the fast and type panels
// and false for search.
void TMainForm::Impl::LoadProc() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    SettingsFileLoad loaded = loadSettingsFileReporting(
        context.settingsFile, LoadEnvironment{clock.now(), desktop.width(), desktop.height()});
    settings = std::move(loaded.settings);
    AlarmSort(settings);

    const FormPosition& position = settings.Form;
    parked = settings.LoadMinimized;
    if (parked) {
        parkedBounds = position;
    }
    form.setGeometry(placeWindow(position, parked, availableScreenAreas()));
    if (!parked && position.Maximize) {
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
    }

    for (int t = 0; t < kProgrammeTypeCount; ++t) {
        if (settings.Panels.TypeHidden[static_cast<std::size_t>(t)]) {
            selection->TypeClick(t);
        }
    }
    const PanelSetup& panels = settings.Panels;
    if (const auto place = panelPlace(panels.FastCanalPlace, true)) {
        placeFastChannels(*place);
    }
    if (const auto place = panelPlace(panels.TypesExtPlace, true)) {
        main->placeTypes(*place);
    }
    if (const auto place = panelPlace(panels.SearchPlace, false)) {
        main->placeSearch(*place);
    }
    main->restoreColumnWidths(panels);
    SetupApply();
    // The load notice is shown only when it is non-empty.
    if (!loaded.notice.empty()) {
        // Once per start, before the first save keeps the file beside.
        context.messages->showMessage(loaded.notice);
    }
}

// Runs once: clearing `parked` means later restores keep the window where it is.
void TMainForm::Impl::unparkIfParked() {
    if (!parked) {
        return;
    }
    parked = false;
    form.setGeometry(placeWindow(parkedBounds, false, availableScreenAreas()));
    if (parkedBounds.Maximize) {
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
    }
}

// A maximised window saves only the flag, keeping its last normal bounds. A parked window saves
// nothing about its position, so the bounds loaded at start stay in the settings. A failed write
// is reported with its error text.
void TMainForm::Impl::SaveProc() {
    FormPosition& position = settings.Form;
    if (form.isMaximized()) {
        position.Maximize = true;
    } else if (!parked) {
        position.Maximize = false;
        const QRect frame = form.geometry();
        position.Left = frame.x();
        position.Top = frame.y();
        position.Width = frame.width();
        position.Height = frame.height();
    }
    for (int t = 0; t < kProgrammeTypeCount; ++t) {
        settings.Panels.TypeHidden[static_cast<std::size_t>(t)] = !selection->state().TypeShown(t);
    }
    main->saveColumnWidths(settings.Panels);
    const WriteStatus saved = saveSettingsFile(context.settingsFile, settings);
    if (!saved) {
        context.messages->showMessage(
            cp1251::fromUtf8Lossy("Не удалось сохранить настройки: " + saved.error));
    }
}

// An autostart folder set in the context overrides the default one, and an empty folder skips the
// autostart step. The display settings then reach the listing and both side columns, and AlarmOn
// shows or hides the alarm controls.
void TMainForm::Impl::SetupApply() {
    const std::filesystem::path folder =
        context.autostartFolder.empty() ? autostartFolder() : context.autostartFolder;
    if (!folder.empty()) {
        // A failed autostart entry costs only the next session's start; nothing to report.
        [[maybe_unused]] const WriteStatus written =
            applyAutostart(settings.StartWithWindows, runningExecutable(), folder);
    }
    main->listing()->applySettings(settings);
    for (SideListPanel* column : {main->typeColumn(), main->channelColumn()}) {
        column->list()->setGridLines(settings.ShowGridLines);
    }
    main->typeStrip()->setAlarmsVisible(settings.AlarmOn);
    menuBar->setAlarmsVisible(settings.AlarmOn);
}

// Removes the strip, then reinserts it. Take the column header 0, strip 1, main 2, banner 3,
// status 4: after the removal the banner is at 2, so Bottom inserts at 2, just above the banner.
// Top inserts at header + 1. The strip is visible only for strip places, and the channel column is
// told the place too.
void TMainForm::Impl::placeFastChannels(PanelPlace place) {
    auto* column = static_cast<QBoxLayout*>(form.centralWidget()->layout());
    column->removeWidget(fastStrip);
    // Top: under the header; bottom: above the banner.
    column->insertWidget(place == PanelPlace::Bottom ? column->indexOf(banner) : column->indexOf(header) + 1,
                         fastStrip);
    fastStrip->setVisible(isStrip(place));
    main->placeChannelColumn(place);
}

} // namespace kanavo
