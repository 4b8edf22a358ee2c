// A channel's hour shift: found by its plain name first, then by its not-chosen "*" form,
// in any letter case; the time zone shift when shifts are not kept per channel.
#include "SettingsTestSupport.h"

#include "settings/ChannelPrefs.h"

#include <gtest/gtest.h>

using namespace kanavo;
using kanavo::test::cp;

namespace {

struct ShiftCase {
    const char* name;
    std::vector<const char*> prefs; // UTF-8; each entry's shift is its position + 1
    const char* channel;
    bool perChannel;
    int shift;
};

class ChannelShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ChannelShiftTest, FindsTheChannelsPlace) {
    const ShiftCase& c = GetParam();
    Settings settings;
    settings.PerChannelShift = c.perChannel;
    settings.TimeZoneShift = -7;
    for (std::size_t i = 0; i < c.prefs.size(); ++i) {
        settings.ChannelPrefs.push_back(cp(c.prefs[i]));
        settings.ChannelShift[i] = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(channelShift(settings, cp(c.channel)), c.shift);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelShiftTest,
    ::testing::Values(ShiftCase{"chosen", {"Второй", "Первый"}, "Первый", true, 2},
                      ShiftCase{"any_case", {"Второй", "ПЕРВЫЙ"}, "первый", true, 2},
                      ShiftCase{"not_chosen", {"Второй", "*Первый"}, "Первый", true, 2},
                      ShiftCase{
                          "plain_name_before_star_form", {"*Первый", "Второй", "Первый"}, "Первый", true, 3},
                      ShiftCase{"not_there", {"Второй"}, "Первый", true, 0},
                      ShiftCase{"time_zone_for_every_channel", {"Первый"}, "Первый", false, -7}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
