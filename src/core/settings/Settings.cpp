/*
 * Gives a new Settings its first-run values through applySettingDefaults.
 */
#include "settings/Settings.h"

#include "settings/SettingsIo.h"

namespace kanavo {

Settings::Settings() {
    applySettingDefaults(*this, {});
}

} // namespace kanavo
