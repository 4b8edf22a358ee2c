#pragma once
// The inside of TMainForm. It only composes: it creates the window's units, connects them
// to the core's week library, view selection, composer and alarm list, and mirrors the
// core's state into them. Each panel is a unit that owns its widgets, its layout and its
// mouse; each subsystem's window part is a controller or dialog of its own.

#include "AppContext.h"
#include "MainForm.h"
#include "ScrollDriver.h"
#include "StartupChecks.h"
#include "WindowSkin.h"
#include "schedule/WeekLibrary.h"
#include "settings/Settings.h"
#include "views/ListingComposer.h"
#include "views/ViewSelection.h"

#include <memory>

class QTimer;

namespace kanavo {

class AlarmCommands;
class DownloadCommand;
class BannerPanel;
class FastChannelStrip;
class HeaderPanel;
class MainMenuBar;
class MainPanel;
class MenuSkin;
class StatusPanel;
enum class PanelPlace;

struct TMainForm::Impl {
    Impl(TMainForm& form, AppContext context);
    ~Impl();

    TMainForm& form;
    AppContext context;
    const Clock& clock;

    // The core.
    Settings settings;
    std::unique_ptr<WeekLibrary> weeks;
    std::unique_ptr<ListingComposer> composer;
    std::unique_ptr<ViewSelection> selection;

    // What every unit shares: the skin's images, and the one direction the hover scrolls.
    WindowSkin skin;
    ScrollDriver scrolling;

    // The units, top to bottom; owned by their Qt parents.
    MenuSkin* menuSkin = nullptr;
    MainMenuBar* menuBar = nullptr;
    HeaderPanel* header = nullptr;
    FastChannelStrip* fastStrip = nullptr;
    MainPanel* main = nullptr;
    BannerPanel* banner = nullptr;
    StatusPanel* status = nullptr;

    // The 20 ms timer and what it drives besides the units.
    QTimer* timer = nullptr;
    int composing = 0; // listings being shown; the timer waits for the last
    // The earliest end among the rows of the listing on show.
    TDateTime nowViewEnds = kNoEnd;
    AlarmCommands* alarms = nullptr;
    std::unique_ptr<StartupChecks> startup;
    std::unique_ptr<DownloadCommand> download; // "Скачать новую"

    // A window that started parked off screen goes to the bounds it was saved with, the
    // first time it is restored. Kept apart from the window's coordinates, which a window
    // manager may move or report with its frame.
    FormPosition parkedBounds;
    bool parked = false;

    // Building and wiring (MainFormBuild.cpp).
    void buildWindow();
    void connectUnits();
    void connectKeys();
    void FormKeyDown(int key);

    // Views (MainFormViews.cpp).
    void FindKNVFile();
    void MenuViewWeeksClick(std::size_t index);
    void weekOpened();
    void mirrorChannels();
    void showListing(const Listing& listing);
    void mirrorViewState();
    void mirrorTypes();
    void TimerTimer();
    void refreshNowView(TDateTime now);

    // Skin (MainFormSkin.cpp).
    void MenuSetupSkinClick(int tag);
    void applySkin(int tag);

    // Settings (MainFormSettings.cpp).
    void LoadProc();
    void SaveProc();
    void unparkIfParked();
    void SetupApply();
    void placeFastChannels(PanelPlace place);
};

} // namespace kanavo
