/*
 * Connects Settings to the file on disk through IniSettingsFile. Each call opens a fresh store,
 * which reads the file. A load maps that store to Settings. A save writes Settings into the store
 * before save(), so entries the save does not overwrite stay in the text, and the store's
 * Condition governs setting the old file aside. The reporting load adds a user notice built from
 * that Condition, composed in UTF-8 and converted lossily to Windows-1251.
 */
#include "settings/SettingsFile.h"

#include "base/Cp1251.h"
#include "settings/FileErrors.h"
#include "settings/IniSettingsFile.h"

namespace kanavo {
namespace {

std::string quoted(const std::filesystem::path& path) {
    return "«" + path.string() + "»";
}

// UTF-8; empty when there is nothing to tell.
std::string noticeText(const IniSettingsFile& file) {
    // setAsidePath is empty for Missing, Sound and NotAFile, so only Damaged, Unreadable and
    // ReadOnly can mention a kept file.
    const std::filesystem::path keptAs = file.setAsidePath();
    const std::string keeping = keptAs.empty()
                                    ? std::string()
                                    : " Перед сохранением настроек он будет оставлен рядом под именем " +
                                          quoted(keptAs.filename()) + ".";
    const std::string name = quoted(file.path());
    switch (file.condition()) {
    case IniSettingsFile::Condition::Missing:
    case IniSettingsFile::Condition::Sound:
        return {};
    case IniSettingsFile::Condition::Damaged:
        return "Файл настроек " + name +
               " повреждён: часть его не читается как настройки. Прочитанные настройки загружены, остальные "
               "взяты по умолчанию." +
               keeping;
    case IniSettingsFile::Condition::Unreadable:
        return "Не удалось прочитать файл настроек " + name + ": " + fileErrorText(file.readError()) +
               ". Настройки взяты по умолчанию." + keeping;
    case IniSettingsFile::Condition::ReadOnly:
        return "Файл настроек " + name + " доступен только для чтения." +
               (keeping.empty() ? keeping : keeping + " Настройки будут записаны в новый файл.");
    case IniSettingsFile::Condition::NotAFile:
        return "На месте файла настроек " + name +
               " находится папка или другой объект, а не файл. Настройки взяты по умолчанию, сохранить их "
               "не удастся.";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace

SettingsFileLoad loadSettingsFileReporting(const std::filesystem::path& file,
                                           const LoadEnvironment& environment) {
    const IniSettingsFile store(file);
    return {loadSettings(store, environment), cp1251::fromUtf8Lossy(noticeText(store))};
}

Settings loadSettingsFile(const std::filesystem::path& file, const LoadEnvironment& environment) {
    return loadSettings(IniSettingsFile(file), environment);
}

WriteStatus saveSettingsFile(const std::filesystem::path& file, const Settings& settings) {
    IniSettingsFile store(file);
    saveSettings(settings, store);
    return store.save();
}

bool readSingleInstanceFile(const std::filesystem::path& file) {
    return readSingleInstance(IniSettingsFile(file));
}

} // namespace kanavo
