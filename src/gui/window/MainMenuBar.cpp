/*
 * Builds the main menu bar once in the constructor and keeps pointers to the items whose checks,
 * icons, visibility or contents change later. Each command is wired to a signal, with lambdas
 * carrying the day, type, week index or skin tag. The set methods only rewrite those items from
 * the view state; the commands listen to triggered alone, so setChecked sends none of them out.
 * The week and channel submenus are cleared and refilled on each call.
 */
#include "MainMenuBar.h"

#include "ChannelMenu.h"
#include "GuiText.h"
#include "WindowSkin.h"
#include "schedule/WeekLibrary.h"
#include "views/DayNames.h"
#include "views/TypeNames.h"

#include <QMenu>

namespace kanavo {
namespace {

// Days 0..6 and then the now button, in menu order; index 7 of m_days is never filled.
constexpr std::array kDays{0, 1, 2, 3, 4, 5, 6, kNowDay};

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
    QMenu* file = addMenu(QStringLiteral("&Файл"));
    QAction* down = file->addAction(QStringLiteral("Скачать новую"));
    down->setObjectName(QStringLiteral("MenuFileDown"));
    connect(down, &QAction::triggered, this, &MainMenuBar::downloadChosen);
    QAction* quit = file->addAction(QStringLiteral("Выход"));
    quit->setObjectName(QStringLiteral("MenuFileExit"));
    connect(quit, &QAction::triggered, this, &MainMenuBar::exitChosen);

    buildViewMenu(addMenu(QStringLiteral("&Показывать")));

    QMenu* look = addMenu(QStringLiteral("&Внешний вид"));
    QMenu* skins = look->addMenu(QStringLiteral("Скины"));
    // Two skins, tags 0 and 1, each stored at its tag for setSkinChecked.
    for (int tag : {0, 1}) {
        QAction* item =
            skins->addAction(tag == 0 ? QStringLiteral("Стандартный 1") : QStringLiteral("Стандартный 2"));
        item->setCheckable(true);
        item->setObjectName(QStringLiteral("MenuSetupSkin%1").arg(tag));
        connect(item, &QAction::triggered, this, [this, tag] { emit skinChosen(tag); });
        m_skins[static_cast<std::size_t>(tag)] = item;
    }
}

MainMenuBar::~MainMenuBar() = default;

void MainMenuBar::buildViewMenu(QMenu* view) {
    m_weeks = view->addMenu(QStringLiteral("Неделя"));
    QMenu* days = view->addMenu(QStringLiteral("День"));
    for (int day : kDays) {
        // The separator goes just before the now item, so setNowVisible can hide both together.
        if (day == kNowDay) {
            m_nowSeparator = days->addSeparator();
        }
        QAction* item = days->addAction(fromCp(dayCaption(day)));
        item->setObjectName(QStringLiteral("MenuViewDay%1").arg(day));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, day] { emit dayChosen(day); });
        m_days[static_cast<std::size_t>(day)] = item;
    }
    m_channels = view->addMenu(QStringLiteral("Канал"));
    m_channels->setObjectName(QStringLiteral("MenuViewCanal"));
    m_weeks->setObjectName(QStringLiteral("MenuViewWeeks"));
    QMenu* types = view->addMenu(QStringLiteral("Типы передач"));
    // Each type's action is stored at its type index, the same index setTypeImages uses for the
    // images.
    for (int t = 0; t < kProgrammeTypeCount; ++t) {
        QAction* item = types->addAction(fromCp(typeMenuCaption(t)));
        item->setObjectName(QStringLiteral("MenuViewType%1").arg(t));
        connect(item, &QAction::triggered, this, [this, t] { emit typeChosen(t); });
        m_types[static_cast<std::size_t>(t)] = item;
    }
    types->addSeparator();
    QAction* showAll = types->addAction(QStringLiteral("Показывать все"));
    QAction* showNone = types->addAction(QStringLiteral("Не показывать ничего"));
    showAll->setObjectName(QStringLiteral("MenuViewTypeAll"));
    showNone->setObjectName(QStringLiteral("MenuViewTypeNone"));
    connect(showAll, &QAction::triggered, this, &MainMenuBar::allTypesChosen);
    connect(showNone, &QAction::triggered, this, &MainMenuBar::noTypesChosen);
    buildAlarmMenu(view);
}

void MainMenuBar::buildAlarmMenu(QMenu* view) {
    m_alarmsSeparator = view->addSeparator();
    m_alarms = view->addMenu(QStringLiteral("&Оповещение"));
    m_alarms->setObjectName(QStringLiteral("MenuViewAlarm"));
    // Adds one alarm command: caption, object name, and its triggered signal tied to the given
    // member signal.
    auto item = [this](const QString& caption, const char* name, void (MainMenuBar::*chosen)()) {
        QAction* action = m_alarms->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, chosen);
    };
    item(QStringLiteral("Список всех оповещений"), "MenuViewAlarmAll", &MainMenuBar::alarmsAllChosen);
    item(QStringLiteral("Список оповещений на сегодня"), "MenuViewAlarmToday",
         &MainMenuBar::alarmsTodayChosen);
    item(QStringLiteral("Удалить все"), "MenuViewAlarmDelete", &MainMenuBar::alarmsDeleteAllChosen);
    m_alarms->addSeparator();
    item(QStringLiteral("Настроить автооповещение"), "MenuAutoAlarm", &MainMenuBar::autoAlarmSetupChosen);
    item(QStringLiteral("Применить автооповещение"), "MenuAutoAlarmApply",
         &MainMenuBar::autoAlarmApplyChosen);
}

void MainMenuBar::setWeeks(const WeekMenu& weeks) {
    m_weeks->clear();
    // Each item captures its own position i in weeks; its check mark comes straight from the
    // entry.
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        QAction* item = m_weeks->addAction(fromCp(weeks[i].caption));
        item->setCheckable(true);
        item->setChecked(weeks[i].checked);
        item->setToolTip(fromCp(pathText(weeks[i].hint())));
        connect(item, &QAction::triggered, this, [this, i] { emit weekChosen(i); });
    }
    // QMenu hides its items' tooltips unless told otherwise, and they carry each week's path.
    m_weeks->setToolTipsVisible(true);
}

void MainMenuBar::setChannels(const std::vector<WeekChannel>& channels, const WindowSkin& skin) {
    // Channel items report the channel's tag as channelChosen, like the channel button's
    // drop-down.
    fillChannelMenu(*m_channels, channels, skin.imageListSmallCanal,
                    [this](int tag) { emit channelChosen(tag); });
}

void MainMenuBar::setSelectedDay(int day) {
    for (int d : kDays) {
        // Only the days in kDays are touched, so the empty slot 7 is never read; a day outside
        // them unchecks every item.
        m_days[static_cast<std::size_t>(d)]->setChecked(d == day);
    }
}

void MainMenuBar::setNowVisible(bool visible) {
    // The now item and its separator hide and show together.
    m_days[kNowDay]->setVisible(visible);
    m_nowSeparator->setVisible(visible);
}

void MainMenuBar::setTypeImages(const std::array<int, kProgrammeTypeCount>& images, const WindowSkin& skin) {
    for (std::size_t t = 0; t < images.size(); ++t) {
        // The images are indexes into the skin's type image list, one per type.
        m_types[t]->setIcon(QIcon(skin.imageListType.pixmap(images[t])));
    }
}

void MainMenuBar::setAlarmsVisible(bool visible) {
    // The submenu is hidden through its menu action, together with the separator above it.
    m_alarms->menuAction()->setVisible(visible);
    m_alarmsSeparator->setVisible(visible);
}

void MainMenuBar::setSkinChecked(int tag) {
    for (std::size_t i = 0; i < m_skins.size(); ++i) {
        // Exactly the skin whose tag matches is checked; any other tag unchecks both.
        m_skins[i]->setChecked(static_cast<int>(i) == tag);
    }
}

} // namespace kanavo
