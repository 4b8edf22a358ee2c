// Building the main window from its units, top to bottom, and wiring what each unit
// reports to the core and to the controllers.
#include "MainFormImpl.h"

#include "AlarmCommands.h"
#include "AlarmPopupMenu.h"
#include "BannerPanel.h"
#include "ChannelButtonPanel.h"
#include "DayButtonPanel.h"
#include "DownloadCommand.h"
#include "FastChannelStrip.h"
#include "GuiText.h"
#include "HeaderPanel.h"
#include "ListingPanel.h"
#include "MainMenuBar.h"
#include "MainPanel.h"
#include "MenuSkin.h"
#include "ScrollingListPanel.h"
#include "SearchPanel.h"
#include "SideListPanel.h"
#include "StatusPanel.h"
#include "TarnList.h"
#include "TypeStrip.h"
#include "WindowKeys.h"

#include <QAction>
#include <QTimer>
#include <QVBoxLayout>

namespace kanavo {

// Builds the central column from top to bottom: header, fast strip, main panel, banner, status.
// All of them are parented to the central widget. Next it registers the clipped lists with the
// scroll driver and creates the timer, the controllers and the menu skin. The signals are
// connected last, because every connection needs its unit to exist.
void TMainForm::Impl::buildWindow() {
    auto* central = new QWidget(&form);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header = new HeaderPanel(scrolling, central);
    fastStrip = new FastChannelStrip(scrolling, central);
    main = new MainPanel(*selection, skin, scrolling, clock, central);
    banner = new BannerPanel(scrolling, central);
    status = new StatusPanel(central);
    column->addWidget(header);
    column->addWidget(fastStrip);
    // Stretch 1 lets only the main panel take spare height when the window is resized.
    column->addWidget(main, 1);
    column->addWidget(banner);
    column->addWidget(status);
    form.setCentralWidget(central);
    menuBar = new MainMenuBar(&form);
    form.setMenuBar(menuBar);

    // The tick clamps the lists in this order.
    scrolling.addUnit(*main->listing()->clip());
    scrolling.addUnit(*main->channelColumn()->clip());
    scrolling.addUnit(*main->typeColumn()->clip());
    scrolling.addUnit(*fastStrip);

    // The timer is created here with a 20 ms interval, about 50 ticks a second, but it is not
    // started here.
    timer = new QTimer(&form);
    timer->setInterval(20);
    alarms = new AlarmCommands(form, settings, *selection, *weeks, clock, *main->listing(), skin,
                               context.reminders);
    startup = std::make_unique<StartupChecks>(form, settings, *weeks, clock, *context.messages);
    // The download command gets a callback rather than a list, so each download sees the week
    // ranges in the menu at that moment, not those present at build time.
    download = std::make_unique<DownloadCommand>(
        weeks->weekFolder(), clock,
        [this] {
            std::vector<WeekRange> covered;
            for (const WeekItem& item : weeks->menu().items()) {
                covered.push_back(item.range);
            }
            return covered;
        },
        &form);
    download->bannerLoads = BannerPanel::canShow;
    // An injected dialog runner replaces the default only when the context supplies one.
    if (context.runDownloadDialog) {
        download->runDialog = context.runDownloadDialog;
    }

    // Each attached menu takes the skin's colours: the menu bar, the channel menu, the strip's
    // overflow menu and the listing's alarm menu.
    menuSkin = new MenuSkin(&form);
    menuSkin->attach(menuBar);
    menuSkin->attach(header->channelPanel()->menu());
    menuSkin->attach(fastStrip->moreMenu());
    menuSkin->attach(main->listing()->alarmMenu());

    connectUnits();
    connectKeys();
}

// The menu, header, fast strip and side columns send their choices through the same three lambdas,
// so a channel or type chosen anywhere takes one path. Header day clicks call MenuViewDayClick
// directly and skip mirrorViewState.
void TMainForm::Impl::connectUnits() {
    ViewSelection* view = selection.get();
    QObject::connect(timer, &QTimer::timeout, &form, [this] { TimerTimer(); });

    auto chooseDay = [this](int day) {
        selection->MenuViewDayClick(day);
        // A checkable menu item has already toggled its check; the day on show decides it.
        mirrorViewState();
    };
    auto chooseChannel = [view](int tag) { view->MenuCanalClick(tag); };
    // The type index selects an entry of typeImages, so it must lie within that array.
    auto chooseType = [view](int type) {
        view->TBItemType1Click(view->state().typeImages[static_cast<std::size_t>(type)]);
    };

    QObject::connect(menuBar, &MainMenuBar::exitChosen, &form, &QWidget::close);
    // MenuFileDownClick: the stored week joins the week menu and opens.
    auto downloadWeek = [this] {
        // A server given in the context, which is in UTF-8, overrides the stored one; the proxy
        // always comes from the settings. An empty result leaves the week library unchanged.
        const DownloadSettings now{context.server ? cp1251::fromUtf8Lossy(*context.server) : settings.Server,
                                   {settings.UseProxy, settings.ProxyHost, settings.ProxyPort}};
        if (std::optional<WeekItem> week = download->MenuFileDownClick(now)) {
            form.setCursor(Qt::WaitCursor);
            weeks->addWeek(std::move(*week));
            form.unsetCursor();
            weekOpened();
        }
    };
    QObject::connect(menuBar, &MainMenuBar::downloadChosen, &form, downloadWeek);
    // A "yes" at the startup question runs the same download path as the menu command.
    startup->downloadAsked = downloadWeek;
    QObject::connect(menuBar, &MainMenuBar::weekChosen, &form,
                     [this](std::size_t index) { MenuViewWeeksClick(index); });
    QObject::connect(menuBar, &MainMenuBar::dayChosen, &form, chooseDay);
    QObject::connect(menuBar, &MainMenuBar::channelChosen, &form, chooseChannel);
    QObject::connect(menuBar, &MainMenuBar::typeChosen, &form, chooseType);
    // PopupExtTypeYesClick takes 0 for all types and 1 for none.
    QObject::connect(menuBar, &MainMenuBar::allTypesChosen, &form, [view] { view->PopupExtTypeYesClick(0); });
    QObject::connect(menuBar, &MainMenuBar::noTypesChosen, &form, [view] { view->PopupExtTypeYesClick(1); });
    QObject::connect(menuBar, &MainMenuBar::alarmsAllChosen, alarms, &AlarmCommands::TBAlarmAllClick);
    QObject::connect(menuBar, &MainMenuBar::alarmsTodayChosen, alarms, &AlarmCommands::TBAlarmTodayClick);
    QObject::connect(menuBar, &MainMenuBar::alarmsDeleteAllChosen, alarms,
                     &AlarmCommands::MenuViewAlarmDeleteClick);
    QObject::connect(menuBar, &MainMenuBar::autoAlarmSetupChosen, alarms, &AlarmCommands::MenuAutoAlarmClick);
    QObject::connect(menuBar, &MainMenuBar::autoAlarmApplyChosen, alarms,
                     [this] { alarms->MenuAutoAlarmApplyClick(1); });
    QObject::connect(menuBar, &MainMenuBar::skinChosen, &form, [this](int tag) { MenuSetupSkinClick(tag); });

    QObject::connect(header->channelPanel(), &ChannelButtonPanel::channelChosen, &form, chooseChannel);
    QObject::connect(header->dayPanel(), &DayButtonPanel::dayClicked, &form,
                     [view](int day) { view->MenuViewDayClick(day); });
    QObject::connect(fastStrip, &FastChannelStrip::channelClicked, &form, chooseChannel);
    QObject::connect(main->channelColumn(), &SideListPanel::rowClicked, &form, chooseChannel);
    QObject::connect(main->typeColumn(), &SideListPanel::rowClicked, &form, chooseType);

    TypeStrip* types = main->typeStrip();
    QObject::connect(types, &TypeStrip::typeClicked, &form, chooseType);
    QObject::connect(types, &TypeStrip::alarmsTodayClicked, alarms, &AlarmCommands::TBAlarmTodayClick);
    QObject::connect(types, &TypeStrip::alarmsAllClicked, alarms, &AlarmCommands::TBAlarmAllClick);

    SearchPanel* search = main->searchPanel();
    QObject::connect(search, &SearchPanel::searchTextChanged, &form,
                     [view](const QString& text) { view->state().searchText = toCp(text); });
    QObject::connect(search, &SearchPanel::searchTextEntered, &form,
                     [view] { view->SearchTextKeyDown(ViewSelection::kKeyEnter); });
    QObject::connect(search, &SearchPanel::searchClicked, &form, [view] { view->SearchClick(); });
    QObject::connect(search, &SearchPanel::channelWeekClicked, &form, [view] { view->SearchCanClick(); });
    QObject::connect(search, &SearchPanel::allChannelsDayClicked, &form, [view] { view->SearchDayClick(); });

    ListingPanel* listing = main->listing();
    QObject::connect(listing->list(), &TTarnList::OnMouseDown, alarms, &AlarmCommands::TarnList3MouseDown);
    QObject::connect(listing->alarmMenu(), &AlarmPopupMenu::deleteRowChosen, alarms,
                     &AlarmCommands::MenuAlarmDelClick);
    QObject::connect(listing->alarmMenu(), &AlarmPopupMenu::deleteAllChosen, alarms,
                     &AlarmCommands::MenuAlarmDelAllClick);

    QObject::connect(banner, &BannerPanel::addressClicked, &form,
                     [this](const QUrl& url) { context.openUrl(url); });
}

// Each key becomes a window-wide action that passes its code to FormKeyDown.
void TMainForm::Impl::connectKeys() {
    // A text field keeps its cursor arrows, also when selecting.
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_F1, ViewSelection::kKeyF1},       {Qt::Key_Left, ViewSelection::kKeyLeft},
        {Qt::Key_Right, ViewSelection::kKeyRight}, {Qt::Key_Up, ViewSelection::kKeyUp},
        {Qt::Key_Down, ViewSelection::kKeyDown},
    };
    for (const auto& [key, code] : keys) {
        QObject::connect(addWindowKey(form, key), &QAction::triggered, &form,
                         [this, code] { FormKeyDown(code); });
    }
}

// The core turns the key into a request. Only the two scroll requests act here, moving the listing
// by one row up or down; help and None do nothing.
void TMainForm::Impl::FormKeyDown(int key) {
    switch (selection->FormKeyDown(key)) {
    case KeyRequest::ScrollUp:
        main->listing()->clip()->scrollRows(-1);
        break;
    case KeyRequest::ScrollDown:
        main->listing()->clip()->scrollRows(1);
        break;
    case KeyRequest::OpenHelp: // the help file comes with the help menu
    case KeyRequest::None:
        break;
    }
}

} // namespace kanavo
