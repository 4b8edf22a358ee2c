/*
 * Maps errno values to short Russian messages for the user. Any other code becomes a generic
 * message carrying its number. The error_code overload passes the code's value through, and
 * fileErrorMessage appends the path in parentheses.
 */
#include "settings/FileErrors.h"

#include <cerrno>

namespace kanavo {

std::string fileErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "исчерпана дисковая квота";
    case EFBIG:
        return "файл превысил допустимый размер";
    case EACCES:
    // Both permission codes share one message.
    case EPERM:
        return "нет прав доступа";
    case EROFS:
        return "диск доступен только для чтения";
    case ENOENT:
        return "папка или файл не существует";
    case ENOTDIR:
        return "часть пути не является папкой";
    case EISDIR:
        return "на месте файла находится папка";
    case EEXIST:
        return "такой файл уже существует";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case ELOOP:
        return "символические ссылки в пути образуют петлю";
    case EIO:
        return "ошибка ввода-вывода";
    case ENOMEM:
        return "не хватает памяти";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EXDEV:
        return "файлы на разных дисках";
    default:
        // For example, an unlisted code 1234 gives "системная ошибка 1234".
        return "системная ошибка " + std::to_string(error);
    }
}

std::string fileErrorText(const std::error_code& error) {
    // The code's value is read as an errno number.
    return fileErrorText(error.value());
}

std::string fileErrorMessage(int error, const std::filesystem::path& path) {
    // For example, ENOSPC gives "на диске нет места" followed by the path in parentheses.
    return fileErrorText(error) + " (" + path.string() + ")";
}

} // namespace kanavo
