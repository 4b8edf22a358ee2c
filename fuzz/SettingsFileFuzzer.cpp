// Any byte sequence as a settings file: read the way the viewer reads it at start, saved
// back the way it saves at close. Whatever a load gives, a save and a load give again
// (after the first save, which drops what the format does not keep, such as an alarm's
// seconds), and what a save writes is never damaged text.
#include "settings/IniDocument.h"
#include "settings/SettingsIo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const kanavo::LoadEnvironment kEnvironment{kanavo::encodeDate(2026, 12, 7) + kanavo::encodeTime(20, 0), 1920,
                                           1080};

// The save at close: over the file as it was read.
kanavo::IniDocument savedOver(kanavo::IniDocument document, const kanavo::Settings& settings) {
    kanavo::saveSettings(settings, document);
    const std::string text = document.serialize();
    kanavo::IniDocument reread = kanavo::IniDocument::parse(text);
    if (reread.damaged()) {
        std::abort();
    }
    return reread;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kanavo;
    const IniDocument file = IniDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    readSingleInstance(file);
    const Settings first = loadSettings(file, kEnvironment);
    const IniDocument once = savedOver(file, first);
    const Settings second = loadSettings(once, kEnvironment);
    const IniDocument twice = savedOver(once, second);
    if (!(loadSettings(twice, kEnvironment) == second) || twice.serialize() != once.serialize()) {
        std::abort();
    }
    return 0;
}
