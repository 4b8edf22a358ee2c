/*
 * Turns main-window actions into compositions. Each handler adjusts the shared ViewState (the day,
 * the channel button, the type filter) and then calls compose, which asks the composer for a
 * listing, keeps it and passes it to the sink. Handlers chain, so weekOpened and the channel keys
 * end in MenuViewDayClick or MenuCanalClick.
 */
#include "views/ViewSelection.h"

#include "views/BroadcastDay.h"
#include "views/DayNames.h"

#include <utility>

namespace kanavo {

ViewSelection::ViewSelection(const ListingComposer& composer, ListingSink sink)
    : m_composer(composer), m_sink(std::move(sink)) {}

// An absent channel list reads as empty, so the handlers need no null checks.
const std::vector<WeekChannel>& ViewSelection::channels() const {
    static const std::vector<WeekChannel> none;
    const auto* list = m_composer.week().channels;
    return list ? *list : none;
}

void ViewSelection::compose(ViewMode mode, bool scrollToTop) {
    m_listing = m_composer.WriteTV(mode, m_state);
    // Set after WriteTV, which leaves it false; only day clicks ask for the scroll.
    m_listing.scrollToTop = scrollToTop;
    if (m_sink) {
        m_sink(m_listing);
    }
}

void ViewSelection::weekOpened(int firstDay) {
    const auto& list = channels();
    if (list.empty()) {
        m_state.channelButton.show(std::string(), -1);
    } else {
        m_state.channelButton.show(list.front().name, list.front().logo);
    }
    // The arrow keys start again from the first channel of the new week.
    m_state.CurrentChannelIndex = 0;
    // Cleared first, so MenuViewDayClick's same-day guard cannot skip composing the new week.
    m_state.selectedDay = -1;
    MenuViewDayClick(firstDay);
}

void ViewSelection::MenuViewDayClick(int day) {
    // Clicking the day already shown composes nothing.
    if (m_state.selectedDay == day) {
        return;
    }
    m_state.CurrentDay = day;
    m_state.selectedDay = day;
    ChannelButton& button = m_state.channelButton;
    if (button.showsAllChannels()) {
        // With no remembered channel image, the button takes the week's first channel; otherwise
        // it goes back to the channel it remembered.
        if (button.rememberedImage == -1) {
            const auto& list = channels();
            button.show(list.empty() ? std::string() : list.front().name,
                        list.empty() ? -1 : list.front().logo);
        } else {
            button.leaveAllChannels();
        }
    }
    compose(dayMode(day), true);
}

void ViewSelection::MenuCanalClick(int index) {
    const auto& list = channels();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    // The index is stored before the same-caption return, so the arrow keys move on even past a
    // channel already shown.
    m_state.CurrentChannelIndex = index;
    const WeekChannel& channel = list[static_cast<std::size_t>(index)];
    if (m_state.channelButton.caption == channel.name) {
        return;
    }
    m_state.channelButton.show(channel.name, channel.logo);
    if (m_state.selectedDay == kNowDay) {
        // From "now", the new channel opens on today's broadcast day.
        MenuViewDayClick(TodayIndex(m_composer.clock().now(), m_composer.settings().DayStartTime));
        return;
    }
    m_state.selectedDay = m_state.CurrentDay;
    compose(dayMode(m_state.CurrentDay));
}

void ViewSelection::TypeClick(int imageNumber) {
    const bool hidden = imageNumber >= kProgrammeTypeCount;
    const int type = hidden ? imageNumber - kProgrammeTypeCount : imageNumber;
    if (type < 0 || type >= kProgrammeTypeCount) {
        return;
    }
    // Toggles the type: a shown image t becomes t + kProgrammeTypeCount (hidden), and a hidden
    // number goes back to t.
    m_state.typeImages[static_cast<std::size_t>(type)] = hidden ? type : type + kProgrammeTypeCount;
}

void ViewSelection::TBItemType1Click(int imageNumber) {
    TypeClick(imageNumber);
    // The view on show again, whichever it is: a day number would turn an all-channels
    // or search view into a day of the channel "Все каналы".
    compose(m_state.currentMode);
}

void ViewSelection::PopupExtTypeYesClick(int tag) {
    const bool hideAll = tag == 1;
    // Each image is read before TypeClick flips it. Tag 1 flips every shown type to hidden; any
    // other tag flips every hidden type to shown.
    for (const int image : m_state.typeImages) {
        if (hideAll ? image < kProgrammeTypeCount : image >= kProgrammeTypeCount) {
            TypeClick(image);
        }
    }
    compose(m_state.currentMode);
}

bool ViewSelection::SearchTextKeyDown(int key) {
    if (key != kKeyEnter) {
        return false;
    }
    SearchClick();
    // True tells the caller that the key was consumed.
    return true;
}

KeyRequest ViewSelection::FormKeyDown(int key) {
    const int count = static_cast<int>(channels().size());
    switch (key) {
    case kKeyF1:
        return KeyRequest::OpenHelp;
    case kKeyUp:
        return KeyRequest::ScrollUp;
    case kKeyDown:
        return KeyRequest::ScrollDown;
    case kKeyLeft:
    case kKeyRight:
        if (count > 0) {
            // Wraps around: with 5 channels, left from 0 gives 4 and right from 4 gives 0.
            int index = m_state.CurrentChannelIndex + (key == kKeyLeft ? -1 : 1);
            if (index < 0) {
                index = count - 1;
            } else if (index >= count) {
                index = 0;
            }
            m_state.CurrentChannelIndex = index;
            MenuCanalClick(index);
        }
        return KeyRequest::None;
    default:
        return KeyRequest::None;
    }
}

} // namespace kanavo
